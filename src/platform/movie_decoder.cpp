#include "platform/movie_decoder.h"

#include <cstdio>
#include <cstdlib>

#include "platform/movie_library.h"

namespace platform {

namespace {

constexpr double kFallbackFrameMs = 1000.0 / 15;
constexpr int kMaxWidth = Screen::kWidth;
constexpr int kMaxHeight = Screen::kHeight;
constexpr size_t kLargestAllocation = 16 << 20;

double Milliseconds(int64_t ticks, AVRational base) {
    return static_cast<double>(ticks) * av_q2d(base) * 1000.0;
}

double FrameMsOf(const AVStream* stream) {
    for (AVRational rate : {stream->avg_frame_rate, stream->r_frame_rate}) {
        if (rate.num > 0 && rate.den > 0) return 1000.0 / av_q2d(rate);
    }
    return kFallbackFrameMs;
}

}  // namespace

struct MovieDecoder::State {
    explicit State(const MovieLibrary& library) : av(library) {}
    const MovieLibrary& av;
    AVFormatContext* input = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* picture = nullptr;
    int stream = -1;
    int64_t startTicks = 0;
    AVRational timeBase{1, 1};
    int64_t decoded = 0;

    ~State() {
        av.frameFree(&picture);
        av.packetFree(&packet);
        av.freeContext(&codec);
        av.closeInput(&input);
    }
};

MovieDecoder::MovieDecoder(std::unique_ptr<State> state) : state_(std::move(state)) {}

MovieDecoder::~MovieDecoder() = default;

std::unique_ptr<MovieDecoder> MovieDecoder::Open(const std::string& path, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error != nullptr) *error = why;
        return nullptr;
    };
    std::string missing;
    const MovieLibrary* library = LoadMovieLibrary(&missing);
    if (library == nullptr) {
        // Said once: every movie of the game fails the same way.
        static const bool told = [&missing] {
            std::fprintf(stderr, "dodoree: movies cannot play: FFmpeg is missing (%s)\n",
                         missing.c_str());
            return true;
        }();
        (void)told;
        return fail("FFmpeg is missing: " + missing);
    }
    const MovieLibrary& av = *library;
    // A damaged movie is the game's business to report, not the library's to print; and no size
    // a file claims may make the library take more memory at once than a 640 x 480 movie needs.
    static const bool configured = [&av] {
        av.logSetLevel(AV_LOG_QUIET);
        av.maxAlloc(kLargestAllocation);
        return true;
    }();
    (void)configured;
    auto state = std::make_unique<State>(av);
    // Only the AVI reader, only plain files: whatever the bytes say, nothing else is opened.
    AVDictionary* options = nullptr;
    av.dictSet(&options, "protocol_whitelist", "file", 0);
    const std::string url = "file:" + path;
    const int opened =
        av.openInput(&state->input, url.c_str(), av.findInputFormat("avi"), &options);
    av.dictFree(&options);
    if (opened != 0) return fail("not an AVI file");
    if (av.findStreamInfo(state->input, nullptr) < 0) return fail("unreadable streams");
    state->stream = av.findBestStream(state->input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (state->stream < 0) return fail("no video stream");
    AVStream* stream = state->input->streams[state->stream];
    const AVCodec* codec = av.findDecoder(stream->codecpar->codec_id);
    if (codec == nullptr) return fail("a video format this machine cannot decode");
    state->codec = av.allocContext(codec);
    if (state->codec == nullptr || av.parametersToContext(state->codec, stream->codecpar) < 0)
        return fail("the decoder cannot be set up");
    state->codec->thread_count = 1;
    if (av.openCodec(state->codec, codec, nullptr) < 0) return fail("the decoder does not open");
    state->packet = av.packetAlloc();
    if (state->packet == nullptr) return fail("out of memory");
    state->timeBase = stream->time_base;
    if (state->timeBase.num <= 0 || state->timeBase.den <= 0) state->timeBase = AVRational{1, 15};
    state->startTicks = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;

    std::unique_ptr<MovieDecoder> decoder(new MovieDecoder(std::move(state)));
    decoder->frameMs_ = FrameMsOf(stream);
    decoder->headerFrames_ = stream->nb_frames > 0 ? stream->nb_frames : 0;
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
        decoder->durationMs_ = Milliseconds(stream->duration, decoder->state_->timeBase);
    } else {
        decoder->durationMs_ = static_cast<double>(decoder->headerFrames_) * decoder->frameMs_;
    }
    return decoder;
}

void MovieDecoder::PreloadLibrary() {
    PreloadMovieLibrary();
}

// True when the decoder had something to say: a picture, the end or a fault.
bool MovieDecoder::Receive(MovieFrame* frame, Step* step) {
    State& s = *state_;
    *step = Step::kBroken;
    // The picture before went to a frame that keeps it: each picture is received afresh.
    if (s.picture == nullptr) s.picture = s.av.frameAlloc();
    if (s.picture == nullptr) return true;
    const int received = s.av.receiveFrame(s.codec, s.picture);
    if (received == AVERROR(EAGAIN) && !flushed_) return false;
    if (received == AVERROR_EOF || received == AVERROR(EAGAIN)) {
        // A file that stops short of the pictures its header promises was cut off.
        *step = s.decoded < headerFrames_ ? Step::kBroken : Step::kEnd;
        return true;
    }
    if (received < 0) return true;
    const AVFrame& p = *s.picture;
    const bool usable = p.format == AV_PIX_FMT_PAL8 && p.width > 0 && p.height > 0 &&
                        p.width <= kMaxWidth && p.height <= kMaxHeight && p.data[0] != nullptr &&
                        p.data[1] != nullptr && std::abs(p.linesize[0]) >= p.width;
    if (!usable) {
        s.av.frameUnref(s.picture);
        return true;
    }
    frame->width = p.width;
    frame->height = p.height;
    frame->pixels = p.data[0];
    frame->stride = p.linesize[0];
    const auto* colors = reinterpret_cast<const uint32_t*>(p.data[1]);
    for (int i = 0; i < 256; ++i) {
        frame->palette[i] =
            Rgb{static_cast<uint8_t>(colors[i] >> 16), static_cast<uint8_t>(colors[i] >> 8),
                static_cast<uint8_t>(colors[i])};
    }
    const int64_t ticks = p.best_effort_timestamp;
    frame->timeMs = ticks != AV_NOPTS_VALUE ? Milliseconds(ticks - s.startTicks, s.timeBase)
                                            : static_cast<double>(s.decoded) * frameMs_;
    ++s.decoded;
    // The frame now holds the decoder's picture; the decoder never writes into a picture that is
    // still held, so its indices are read in place.
    const MovieLibrary& av = s.av;
    frame->holder =
        std::shared_ptr<const void>(s.picture, [&av](AVFrame* held) { av.frameFree(&held); });
    s.picture = nullptr;
    *step = Step::kFrame;
    return true;
}

MovieDecoder::Step MovieDecoder::Next(MovieFrame* frame) {
    State& s = *state_;
    for (;;) {
        Step step = Step::kBroken;
        if (Receive(frame, &step)) return step;
        const int read = s.av.readFrame(s.input, s.packet);
        if (read == AVERROR_EOF) {
            s.av.sendPacket(s.codec, nullptr);
            flushed_ = true;
            continue;
        }
        if (read < 0) return Step::kBroken;
        // An empty packet would read as the end of the stream to the decoder.
        const bool ours = s.packet->stream_index == s.stream && s.packet->size > 0;
        const int sent = ours ? s.av.sendPacket(s.codec, s.packet) : 0;
        s.av.packetUnref(s.packet);
        if (sent < 0 && sent != AVERROR(EAGAIN)) return Step::kBroken;
    }
}

}  // namespace platform

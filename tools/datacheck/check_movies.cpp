// Every movie decoded to its end: as many frames as its header promises, each one decodable.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <memory>
#include <string>
#include <vector>

#include "manifest/manifest.h"
#include "platform/system.h"

namespace {

// Opens each movie with FFmpeg, decodes its best video stream packet by packet, and compares the
// frames counted with the container's own count. DecodeWhole stops at the first failure and
// returns it as text, which CheckMovies puts behind the path. The small deleters let unique_ptr
// release FFmpeg's objects on every early return.
struct InputCloser {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecCloser {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};

// "" when the movie decodes whole, else what is wrong with it.
std::string DecodeWhole(const std::string& file) {
    AVFormatContext* raw = nullptr;
    if (avformat_open_input(&raw, file.c_str(), nullptr, nullptr) != 0) return "not an AVI file";
    // Ownership is taken only after a successful open; on failure FFmpeg has already freed the
    // context.
    std::unique_ptr<AVFormatContext, InputCloser> input(raw);
    if (avformat_find_stream_info(input.get(), nullptr) < 0) return "its streams cannot be read";
    const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0) return "no video stream";
    AVStream* stream = input->streams[index];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (codec == nullptr) return "a codec this machine cannot decode";
    std::unique_ptr<AVCodecContext, CodecCloser> decoder(avcodec_alloc_context3(codec));
    if (avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0 ||
        avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return "its decoder does not open";

    std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameFree> frame(av_frame_alloc());
    int64_t frames = 0;
    // One packet may yield no frame or several, so frames are taken until the decoder gives none.
    // Emptying it after each packet lets it accept the next.
    auto drain = [&]() {
        while (avcodec_receive_frame(decoder.get(), frame.get()) == 0) ++frames;
    };
    int read = 0;
    while ((read = av_read_frame(input.get(), packet.get())) == 0) {
        const bool ours = packet->stream_index == index;
        // Packets of other streams, such as sound, count as sent, but must still be unreferenced
        // below.
        const int sent = ours ? avcodec_send_packet(decoder.get(), packet.get()) : 0;
        av_packet_unref(packet.get());
        if (sent < 0) return "frame " + std::to_string(frames) + " does not decode";
        drain();
    }
    // The loop ends on any nonzero result; only AVERROR_EOF means the end was reached.
    if (read != AVERROR_EOF) return "cut short after frame " + std::to_string(frames);
    // A null packet starts the flush: frames the decoder still holds back come out in the last
    // drain, without which the count could fall short.
    avcodec_send_packet(decoder.get(), nullptr);
    drain();
    // FFmpeg leaves nb_frames at 0 when the count is unknown, so there is nothing to compare then.
    if (stream->nb_frames > 0 && frames != stream->nb_frames) {
        return std::to_string(frames) + " frames decode of the " +
               std::to_string(stream->nb_frames) + " its header gives";
    }
    return {};
}

}  // namespace

std::vector<std::string> CheckMovies(const std::string& root) {
    // This setting holds for the whole process, not just this check.
    av_log_set_level(AV_LOG_QUIET);
    std::vector<std::string> problems;
    for (const manifest::Entry& e : manifest::Entries()) {
        if (e.kind != manifest::Kind::Avi) continue;
        const std::string file = platform::ResolveDataPath(root, e.path);
        if (file.empty()) continue;  // the general check reports it
        const std::string problem = DecodeWhole(file);
        if (!problem.empty()) problems.push_back(e.path + ": " + problem);
    }
    return problems;
}

/*
 * Encodes paletted pictures as ZMBV video and muxes them into an AVI file held entirely in memory.
 * Open sets up the encoder, the muxer and the memory file and writes the header; each WriteFrame
 * then copies a picture into one reused frame, encodes it and passes finished packets to the
 * muxer. Finish flushes the encoder, writes the trailer and hands the bytes to the caller, after
 * which the writer accepts no more calls. State owns all the FFmpeg objects, so a failed Open
 * cleans up after itself.
 */
#include "movies/avi_writer.h"

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
}

namespace datagen::movies {

// The muxer goes back to fill in sizes and the index, so the memory file must seek.
struct MemoryFile {
    // The vector's size is the file's length; position may lie before the end after the muxer has
    // seeked back.
    std::vector<std::uint8_t> bytes;
    std::int64_t position = 0;

    // Older FFmpeg declares the buffer non-const.
    static int Write(void* opaque, std::uint8_t* data, int size) {
        auto* f = static_cast<MemoryFile*>(opaque);
        // The file grows only when a write passes its end. In a file of 1000 bytes, writing 4
        // bytes at position 4 ends at 8 and overwrites in place, leaving the length at 1000.
        std::size_t end = static_cast<std::size_t>(f->position) + size;
        if (end > f->bytes.size()) f->bytes.resize(end);
        std::memcpy(f->bytes.data() + f->position, data, size);
        f->position = static_cast<std::int64_t>(end);
        return size;
    }

    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
        auto* f = static_cast<MemoryFile*>(opaque);
        std::int64_t size = static_cast<std::int64_t>(f->bytes.size());
        // AVSEEK_FORCE is a flag that may be combined with the mode, so it is masked off first.
        // AVSEEK_SIZE only asks for the length and must not move the position.
        switch (whence & ~AVSEEK_FORCE) {
            case AVSEEK_SIZE:
                return size;
            case SEEK_SET:
                f->position = offset;
                break;
            case SEEK_CUR:
                f->position += offset;
                break;
            case SEEK_END:
                f->position = size + offset;
                break;
            default:
                return -1;
        }
        return f->position;
    }
};

// The I/O context keeps a raw pointer to file, so a State must not move in memory. It lives on the
// heap, and only the unique_ptr to it is handed on.
struct AviWriter::State {
    MemoryFile file;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    std::int64_t nextPts = 0;
    bool headerWritten = false;
    bool finished = false;

    ~State() {
        // A writer dropped before Finish still needs the trailer call, which releases what the
        // muxer set up with the header. It must run first, while the codec, stream and I/O context
        // still exist, and must not run twice.
        if (format && headerWritten && !finished) av_write_trailer(format);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        avformat_free_context(format);
        // avio_context_free does not free the buffer. It is taken from the context because FFmpeg
        // may have replaced the one allocated in Open.
        if (io) av_freep(&io->buffer);
        avio_context_free(&io);
    }
};

namespace {

// Returns false so that a caller can fail in one statement; in Open the comma operator drops that
// false and returns nullptr instead. A null error simply skips the message.
bool Fail(std::string* error, const std::string& what, int code) {
    if (error) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(code, text, sizeof text);
        *error = what + ": " + text;
    }
    return false;
}

}  // namespace

AviWriter::AviWriter(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defined here because destroying the unique_ptr needs the complete State type.
AviWriter::~AviWriter() = default;

std::unique_ptr<AviWriter> AviWriter::Open(int width, int height, int framesPerSecond,
                                           std::string* error) {
    auto s = std::make_unique<State>();
    int rc = avformat_alloc_output_context2(&s->format, nullptr, "avi", nullptr);
    if (rc < 0) return Fail(error, "avi muxer", rc), nullptr;

    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_ZMBV);
    if (!encoder) return Fail(error, "zmbv encoder", AVERROR_ENCODER_NOT_FOUND), nullptr;
    s->stream = avformat_new_stream(s->format, nullptr);
    s->codec = avcodec_alloc_context3(encoder);
    if (!s->stream || !s->codec) return Fail(error, "allocation", AVERROR(ENOMEM)), nullptr;

    s->codec->width = width;
    s->codec->height = height;
    s->codec->pix_fmt = AV_PIX_FMT_PAL8;
    // One tick is one frame, so timestamps are plain frame numbers: at 15 frames per second, frame
    // 30 is shown at 2 seconds.
    s->codec->time_base = AVRational{1, framesPerSecond};
    s->codec->framerate = AVRational{framesPerSecond, 1};
    // A key frame every two seconds keeps seeking and restarting cheap without bloating the file.
    s->codec->gop_size = framesPerSecond * 2;
    s->codec->keyint_min = framesPerSecond * 2;
    s->codec->compression_level = 9;
    // Encoder settings, this flag included, must be in place before avcodec_open2. The stream
    // parameters are copied after it, so that they include what the encoder filled in.
    if (s->format->oformat->flags & AVFMT_GLOBALHEADER)
        s->codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if ((rc = avcodec_open2(s->codec, encoder, nullptr)) < 0)
        return Fail(error, "opening zmbv", rc), nullptr;
    if ((rc = avcodec_parameters_from_context(s->stream->codecpar, s->codec)) < 0)
        return Fail(error, "stream parameters", rc), nullptr;
    s->stream->time_base = s->codec->time_base;
    s->stream->avg_frame_rate = s->codec->framerate;

    constexpr int kBufferSize = 1 << 16;
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
    s->io = buffer ? avio_alloc_context(buffer, kBufferSize, 1, &s->file, nullptr,
                                        &MemoryFile::Write, &MemoryFile::Seek)
                   : nullptr;
    // On failure the context has not taken over the buffer, so it is freed here; av_free accepts
    // null if the buffer itself was what failed.
    if (!s->io) {
        av_free(buffer);
        return Fail(error, "allocation", AVERROR(ENOMEM)), nullptr;
    }
    s->io->seekable = AVIO_SEEKABLE_NORMAL;
    s->format->pb = s->io;
    s->format->flags |= AVFMT_FLAG_CUSTOM_IO;
    if ((rc = avformat_write_header(s->format, nullptr)) < 0)
        return Fail(error, "avi header", rc), nullptr;
    // Set only once the header is written, since the destructor must not write a trailer without
    // one.
    s->headerWritten = true;

    s->frame = av_frame_alloc();
    s->packet = av_packet_alloc();
    if (!s->frame || !s->packet) return Fail(error, "allocation", AVERROR(ENOMEM)), nullptr;
    s->frame->format = AV_PIX_FMT_PAL8;
    s->frame->width = width;
    s->frame->height = height;
    // The format and size must be set before this call, which works out the buffers from them.
    if ((rc = av_frame_get_buffer(s->frame, 0)) < 0)
        return Fail(error, "frame buffer", rc), nullptr;
    return std::unique_ptr<AviWriter>(new AviWriter(std::move(s)));
}

bool AviWriter::Drain(bool flushing) {
    State& s = *state_;
    for (;;) {
        int rc = avcodec_receive_packet(s.codec, s.packet);
        // EAGAIN means the encoder wants more input, the normal end after a frame. End of stream
        // counts as success only while flushing.
        if (rc == AVERROR(EAGAIN) || (flushing && rc == AVERROR_EOF)) return true;
        if (rc < 0) return false;
        // The muxer may have changed the stream's time base when it wrote the header, so
        // timestamps are converted from the codec's.
        av_packet_rescale_ts(s.packet, s.codec->time_base, s.stream->time_base);
        s.packet->stream_index = s.stream->index;
        // This call takes over the packet's data and leaves the packet blank, so the same one can
        // be used in the next round.
        if (av_interleaved_write_frame(s.format, s.packet) < 0) return false;
    }
}

bool AviWriter::WriteFrame(const AviFrame& in) {
    State& s = *state_;
    // The encoder may still hold a reference to the last picture's buffer; this gives the frame a
    // buffer of its own before it is overwritten.
    if (s.finished || av_frame_make_writable(s.frame) < 0) return false;
    // Rows are copied one by one because either side may pad its rows beyond the width.
    for (int y = 0; y < s.frame->height; ++y)
        std::memcpy(s.frame->data[0] + y * s.frame->linesize[0], in.pixels + y * in.stride,
                    s.frame->width);
    auto* palette = reinterpret_cast<std::uint32_t*>(s.frame->data[1]);
    // The top byte is replaced to make each colour opaque: 0x00123456 becomes 0xFF123456. All 256
    // entries of colors are read, even if the picture uses fewer.
    for (int i = 0; i < 256; ++i) palette[i] = 0xFF000000u | (in.colors[i] & 0xFFFFFFu);
    s.frame->pts = s.nextPts++;
    if (avcodec_send_frame(s.codec, s.frame) < 0) return false;
    return Drain(false);
}

bool AviWriter::Finish(std::vector<std::uint8_t>* file) {
    State& s = *state_;
    if (s.finished) return false;
    // A null frame tells the encoder that no more input follows, so Drain can collect what is left
    // until end of stream.
    bool ok = avcodec_send_frame(s.codec, nullptr) >= 0 && Drain(true);
    s.finished = true;
    // The trailer call stands before "&& ok" so that it runs even when flushing failed; finished
    // is already set, so the destructor will not repeat it.
    ok = av_write_trailer(s.format) >= 0 && ok;
    // Bytes still in the I/O buffer must reach the memory file before its vector is moved out. On
    // failure the caller's vector is left untouched.
    avio_flush(s.io);
    if (ok) *file = std::move(s.file.bytes);
    return ok;
}

}  // namespace datagen::movies

// The interlude movies must be ZMBV in AVI: the muxer quietly writes a zero codec tag for codecs it
// has no tag for, and such a file then plays nowhere. These tests read the files back with FFmpeg.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "movies/avi_writer.h"
#include "movies/movie_lengths.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

using datagen::movies::kMovieFramesPerSecond;
using datagen::movies::kMovieLengths;

// One decoded picture. The hash is filled for every frame; pixels and colors stay empty unless
// Decode is told to keep them, and colors is filled for PAL8 frames only. In such a frame the
// pixels are palette indices, so two frames that differ only in their palette have equal hashes.
struct DecodedFrame {
    std::uint64_t pixelHash = 0;
    std::vector<std::uint8_t> pixels;
    std::vector<std::uint32_t> colors;
};

// The defaults double as the failure result: a file that does not open or has no video stream
// comes back with no frames and AV_CODEC_ID_NONE. decodeErrors stays false in those two cases, so
// check it together with the codec or the frame count.
struct DecodedMovie {
    std::uint32_t codecTag = 0;
    AVCodecID codecId = AV_CODEC_ID_NONE;
    int width = 0;
    int height = 0;
    int audioStreams = 0;
    bool decodeErrors = false;
    std::vector<DecodedFrame> frames;
};

// Reads every frame; keeps the pixels only when asked (the big movies have hundreds of frames),
// a hash of them always.
DecodedMovie Decode(const std::string& path, bool keepPixels) {
    DecodedMovie movie;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) return movie;
    avformat_find_stream_info(format, nullptr);
    int video = -1;
    // Audio streams are counted over the whole file while video keeps the index of the first video
    // stream, so the loop must not stop at that first match.
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVCodecParameters* p = format->streams[i]->codecpar;
        if (p->codec_type == AVMEDIA_TYPE_AUDIO) ++movie.audioStreams;
        if (p->codec_type == AVMEDIA_TYPE_VIDEO && video < 0) video = static_cast<int>(i);
    }
    if (video < 0) {
        avformat_close_input(&format);
        return movie;
    }
    const AVCodecParameters* params = format->streams[video]->codecpar;
    movie.codecTag = params->codec_tag;
    movie.codecId = params->codec_id;
    movie.width = params->width;
    movie.height = params->height;

    const AVCodec* decoder = avcodec_find_decoder(params->codec_id);
    AVCodecContext* codec = avcodec_alloc_context3(decoder);
    avcodec_parameters_to_context(codec, params);
    // A decoder that is missing or does not open is recorded rather than returned at once: the
    // read loop is then skipped and the frees at the end still run.
    if (!decoder || avcodec_open2(codec, decoder, nullptr) < 0) movie.decodeErrors = true;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // Empties the decoder of the frames it has ready. A packet may yield none, one or several, so
    // this runs until receive stops returning 0, after each packet and again after the flush.
    auto take = [&] {
        while (avcodec_receive_frame(codec, frame) == 0) {
            DecodedFrame out;
            out.pixelHash = 1469598103934665603ull;
            for (int y = 0; y < frame->height; ++y) {
                // Rows lie linesize bytes apart, which may be more than the width, so padding is
                // stepped over and never hashed or kept. A 32 by 16 frame thus gives exactly 512
                // pixels.
                const std::uint8_t* row = frame->data[0] + y * frame->linesize[0];
                for (int x = 0; x < frame->width; ++x)
                    out.pixelHash = (out.pixelHash ^ row[x]) * 1099511628211ull;
                if (keepPixels) out.pixels.insert(out.pixels.end(), row, row + frame->width);
            }
            // FFmpeg keeps the palette of a PAL8 frame in data[1], as 256 native-endian 32-bit
            // values with alpha in the top byte. Comparisons with 0x00RRGGBB colours must mask
            // that byte off.
            if (keepPixels && frame->format == AV_PIX_FMT_PAL8) {
                const auto* pal = reinterpret_cast<const std::uint32_t*>(frame->data[1]);
                out.colors.assign(pal, pal + 256);
            }
            movie.frames.push_back(std::move(out));
        }
    };
    while (!movie.decodeErrors && av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == video && avcodec_send_packet(codec, packet) < 0)
            movie.decodeErrors = true;
        av_packet_unref(packet);
        take();
    }
    // A null packet tells the decoder that the input has ended, so frames it still holds back come
    // out in the last take.
    avcodec_send_packet(codec, nullptr);
    take();
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    return movie;
}

std::string DataPath(const char* dataRelative) {
    std::string path = std::string(DODOREE_BUILD_DIR) + "/";
    for (const char* c = dataRelative; *c; ++c) path += (*c == '\\') ? '/' : *c;
    return path;
}

TEST(AviWriter, FramesAndTheirPalettesComeBackExactly) {
    std::string error;
    auto writer = datagen::movies::AviWriter::Open(32, 16, 15, &error);
    ASSERT_TRUE(writer) << error;

    // Both palettes are 0x00RRGGBB. Entry 16 is 0xFF1000 in warm and 0x0010C8 in cool, so red and
    // blue swapped on the way through would show.
    std::vector<std::uint32_t> warm(256), cool(256);
    for (int i = 0; i < 256; ++i) {
        warm[i] = (255u << 16) | (static_cast<std::uint32_t>(i) << 8);
        cool[i] = static_cast<std::uint32_t>(i) << 8 | 200u;
    }
    std::vector<std::vector<std::uint8_t>> pictures;
    for (int f = 0; f < 3; ++f) {
        std::vector<std::uint8_t> px(32 * 16);
        // Byte i of picture f is i * (f + 1) + f, cut to 8 bits: position 10 holds 10, 21 and 32
        // in the three pictures, and position 300 of the first holds 44.
        for (int i = 0; i < 32 * 16; ++i) px[i] = static_cast<std::uint8_t>(i * (f + 1) + f);
        pictures.push_back(px);
        // The middle frame changes colours only: a fade must survive the encoder.
        const auto& colors = (f == 1) ? cool : warm;
        ASSERT_TRUE(writer->WriteFrame({px.data(), 32, colors.data()}));
    }
    std::vector<std::uint8_t> file;
    ASSERT_TRUE(writer->Finish(&file));
    const std::string path = ::testing::TempDir() + "avi_writer_roundtrip.avi";
    {
        // The stream needs this scope of its own: closing it flushes the bytes to disk before
        // Decode opens the same path.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.data()),
                  static_cast<std::streamsize>(file.size()));
    }

    DecodedMovie movie = Decode(path, true);
    EXPECT_EQ(movie.codecId, AV_CODEC_ID_ZMBV);
    EXPECT_EQ(movie.codecTag, MKTAG('Z', 'M', 'B', 'V'));
    EXPECT_FALSE(movie.decodeErrors);
    // The count must be asserted, not just expected, because the loop below indexes frames up to
    // 2.
    ASSERT_EQ(movie.frames.size(), 3u);
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(movie.frames[f].pixels, pictures[f]) << "frame " << f;
        const auto& colors = (f == 1) ? cool : warm;
        // ASSERT stops at the first wrong colour, where EXPECT could print 256 failures for one
        // lost palette.
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(movie.frames[f].colors[i] & 0xFFFFFFu, colors[i]) << "frame " << f;
    }
}

// Decodes each movie to its end, so a file with a sound header but too few frames still fails on
// the count. Pixels are not kept, which holds memory down to a hash per frame.
TEST(InterludeMovies, AreSilentZmbvOfTheirSizeAndLength) {
    for (const auto& length : kMovieLengths) {
        SCOPED_TRACE(length.file);
        const std::string path = DataPath(length.file);
        ASSERT_TRUE(std::filesystem::exists(path));
        DecodedMovie movie = Decode(path, false);
        EXPECT_EQ(movie.codecId, AV_CODEC_ID_ZMBV);
        EXPECT_EQ(movie.codecTag, MKTAG('Z', 'M', 'B', 'V'));
        EXPECT_EQ(movie.width, length.width);
        EXPECT_EQ(movie.height, length.height);
        EXPECT_EQ(movie.audioStreams, 0);
        EXPECT_FALSE(movie.decodeErrors);
        // The count is exact, not a minimum: at 15 frames a second a movie of 12 seconds must give
        // 180.
        EXPECT_EQ(static_cast<int>(movie.frames.size()), length.seconds * kMovieFramesPerSecond);
    }
}

TEST(InterludeMovies, AllSixTogetherStayUnderTwentyMegabytes) {
    std::uintmax_t total = 0;
    for (const auto& length : kMovieLengths)
        total += std::filesystem::file_size(DataPath(length.file));
    // The limit is 20,971,520 bytes for the sum, not for each movie. file_size throws when a file
    // is missing, which also fails the test.
    EXPECT_LT(total, 20u * 1024 * 1024);
}

TEST(InterludeMovies, KeepMovingFromStartToEnd) {
    // Sample the film in one-second windows: every window must hold at least two distinct frames,
    // so no stretch of a movie is a frozen still.
    for (const auto& length : kMovieLengths) {
        SCOPED_TRACE(length.file);
        DecodedMovie movie = Decode(DataPath(length.file), false);
        // Without this check a movie that gave no frames would pass, since the window loop would
        // never run.
        ASSERT_FALSE(movie.frames.empty());
        // The windows do not overlap, and a rest shorter than a second is not looked at: with 15
        // frames a second, 40 frames give windows from 0 and 15 and leave the last ten.
        for (std::size_t start = 0; start + kMovieFramesPerSecond <= movie.frames.size();
             start += kMovieFramesPerSecond) {
            std::set<std::uint64_t> distinct;
            for (int i = 0; i < kMovieFramesPerSecond; ++i)
                distinct.insert(movie.frames[start + i].pixelHash);
            EXPECT_GE(distinct.size(), 2u) << "second " << start / kMovieFramesPerSecond;
        }
    }
}

}  // namespace

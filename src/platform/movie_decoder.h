#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/screen.h"

namespace platform {

// One decoded picture of a 256-colour movie. Its indices are read where the decoder put them:
// a copy of the frame shares them, and they stay unchanged while any copy holds them.
struct MovieFrame {
    int width = 0;
    int height = 0;
    std::array<Rgb, 256> palette;  // the colours this picture is shown in
    double timeMs = 0;             // when it is due, from the start of the movie

    // Row y's width palette indices, rows top first.
    const uint8_t* Row(int y) const { return pixels + static_cast<ptrdiff_t>(y) * stride; }

    const uint8_t* pixels = nullptr;     // the top row
    ptrdiff_t stride = 0;                // bytes from one row to the next (below 0 when bottom up)
    std::shared_ptr<const void> holder;  // the decoder's picture that pixels lie in
};

// Reads the video of an AVI file frame by frame, on the caller's thread (no decoder threads:
// nothing may wake the game's loop behind its back). Only 256-colour pictures are taken, as the
// game shows nothing else; the sound of the file, if any, is left alone.
class MovieDecoder {
  public:
    enum class Step { kFrame, kEnd, kBroken };

    // Null with the reason in error when the file is no AVI, has no video, or its decoder does
    // not open.
    static std::unique_ptr<MovieDecoder> Open(const std::string& path, std::string* error);
    // The decoder's library (FFmpeg) loads at the first Open; this starts loading it on a thread
    // of its own, for a start that opens with a movie.
    static void PreloadLibrary();
    ~MovieDecoder();
    MovieDecoder(const MovieDecoder&) = delete;
    MovieDecoder& operator=(const MovieDecoder&) = delete;

    // The next picture in order. kEnd when the file ended cleanly, kBroken when it could not be
    // read or decoded further, or a picture is not 256-colour or not 1..640 x 1..480.
    Step Next(MovieFrame* frame);

    // How long the stream runs and how many pictures it holds, as its header says (0 when it
    // does not say); how long one picture lasts.
    double DurationMs() const { return durationMs_; }
    int64_t HeaderFrames() const { return headerFrames_; }
    double FrameMs() const { return frameMs_; }

  private:
    struct State;
    explicit MovieDecoder(std::unique_ptr<State> state);
    bool Receive(MovieFrame* frame, Step* step);

    std::unique_ptr<State> state_;
    double durationMs_ = 0;
    int64_t headerFrames_ = 0;
    double frameMs_ = 0;
    bool flushed_ = false;
};

}  // namespace platform

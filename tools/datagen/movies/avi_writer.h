#pragma once

#include <cstdint>
#include <memory>
#include <string>

// Writes a palettized movie as lossless ZMBV in an AVI file, without sound. Each frame carries
// its own 256-entry palette so a movie may fade or flash by changing colours alone.

namespace datagen::movies {

struct AviFrame {
    const std::uint8_t* pixels;   // width x height palette indices, top row first
    int stride;                   // bytes from one row to the next
    const std::uint32_t* colors;  // 256 entries, 0x00RRGGBB
};

class AviWriter {
  public:
    // Null with a reason in `error` when the file or the encoder cannot be set up.
    static std::unique_ptr<AviWriter> Open(const std::string& path, int width, int height,
                                           int framesPerSecond, std::string* error);
    ~AviWriter();
    AviWriter(const AviWriter&) = delete;
    AviWriter& operator=(const AviWriter&) = delete;

    bool WriteFrame(const AviFrame& frame);
    // Flushes the encoder and writes the index; the file is complete only after this.
    bool Finish();

  private:
    struct State;
    explicit AviWriter(std::unique_ptr<State> state);
    bool Drain(bool flushing);

    std::unique_ptr<State> state_;
};

}  // namespace datagen::movies

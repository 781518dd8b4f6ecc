#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
    // Null with a reason in `error` when the encoder cannot be set up. The file is built in
    // memory, so several movies can be made at once without temporary files.
    static std::unique_ptr<AviWriter> Open(int width, int height, int framesPerSecond,
                                           std::string* error);
    ~AviWriter();
    AviWriter(const AviWriter&) = delete;
    AviWriter& operator=(const AviWriter&) = delete;

    bool WriteFrame(const AviFrame& frame);
    // Flushes the encoder, writes the index and hands over the finished file.
    bool Finish(std::vector<std::uint8_t>* file);

  private:
    struct State;
    explicit AviWriter(std::unique_ptr<State> state);
    bool Drain(bool flushing);

    std::unique_ptr<State> state_;
};

}  // namespace datagen::movies

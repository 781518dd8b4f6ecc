// Any bytes through the movie decoder, opened and played to its end: it must never read out of
// bounds, and every picture it hands out must be one the movie window can show.
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/movie_decoder.h"

namespace {

// The decoder reads files: the input goes into a file in memory.
int MemoryFile() {
    static const int fd = memfd_create("fuzz_movie", 0);
    return fd;
}

// Keeps the reads of every pixel from being optimised away.
void Sink(unsigned value) {
    static volatile unsigned sink;
    sink = value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int fd = MemoryFile();
    if (fd < 0 || ftruncate(fd, 0) != 0) std::abort();
    if (size > 0 && pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) std::abort();
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    auto decoder = platform::MovieDecoder::Open(path, nullptr);
    if (decoder == nullptr) return 0;
    platform::MovieFrame frame;
    int pictures = 0;
    while (decoder->Next(&frame) == platform::MovieDecoder::Step::kFrame) {
        if (frame.width < 1 || frame.width > 640 || frame.height < 1 || frame.height > 480)
            std::abort();
        // Every row is read whole, as the movie window reads it.
        unsigned sum = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) sum += frame.Row(y)[x];
        }
        Sink(sum);
        if (!std::isfinite(frame.timeMs)) std::abort();
        if (++pictures > 100000) break;  // a flood of tiny packets is no fault
    }
    return 0;
}

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/platform.h"

namespace platform {

// Sounds already converted to the device's format, kept after their buffers are released so that
// a scene entered again does not convert its music and effects again: converting is most of what
// entering a stage costs. A sound is known again by its format and all its bytes, never guessed
// from a name or a hash.
class ConvertedSounds {
  public:
    using Samples = std::shared_ptr<const std::vector<uint8_t>>;

    // spareBytes: how much may be kept for sounds no buffer uses at the moment.
    explicit ConvertedSounds(size_t spareBytes) : spareBytes_(spareBytes) {}

    // The converted form of these samples when it is kept; null if not.
    Samples Find(const PcmFormat& format, const uint8_t* samples, size_t bytes);
    void Add(const PcmFormat& format, const uint8_t* samples, size_t bytes, Samples converted);
    // After a buffer let go of its samples: the spare ones beyond the budget go, oldest first.
    void Trim();
    void Clear() { entries_.clear(); }

  private:
    struct Entry {
        PcmFormat format;
        std::vector<uint8_t> source;
        Samples converted;
        uint64_t lastUse = 0;
        bool Spare() const { return converted.use_count() == 1; }
        size_t Bytes() const { return source.size() + converted->size(); }
    };
    size_t spareBytes_;
    std::vector<Entry> entries_;
    uint64_t uses_ = 0;
};

}  // namespace platform

/*
 * Keeps pairs of source bytes and converted samples in a flat list that is searched linearly.
 * Lookups and additions stamp entries from one shared counter, and trimming uses those stamps to
 * drop the least recently used. Reference counts tell whether an entry is in use outside the list.
 */
#include "platform/sdl/converted_sounds.h"

#include <cstring>

namespace platform {

ConvertedSounds::Samples ConvertedSounds::Find(const PcmFormat& format, const uint8_t* samples,
                                               size_t bytes) {
    for (Entry& entry : entries_) {
        const PcmFormat& f = entry.format;
        // The sizes are compared before the bytes, so memcmp stays inside the stored copy.
        if (f.channels == format.channels && f.rate == format.rate &&
            f.bitsPerSample == format.bitsPerSample && entry.source.size() == bytes &&
            std::memcmp(entry.source.data(), samples, bytes) == 0) {
            entry.lastUse = ++uses_;
            return entry.converted;
        }
    }
    return nullptr;
}

void ConvertedSounds::Add(const PcmFormat& format, const uint8_t* samples, size_t bytes,
                          Samples converted) {
    entries_.push_back(Entry{format, std::vector<uint8_t>(samples, samples + bytes),
                             std::move(converted), ++uses_});
}

void ConvertedSounds::Trim() {
    size_t spare = 0;
    for (const Entry& entry : entries_) {
        if (entry.Spare()) spare += entry.Bytes();
    }
    // With a budget of 100 and spares of 60 and 50, the total of 110 costs only the older one.
    while (spare > spareBytes_) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->Spare() && (oldest == entries_.end() || it->lastUse < oldest->lastUse)) {
                oldest = it;
            }
        }
        spare -= oldest->Bytes();
        entries_.erase(oldest);
    }
}

}  // namespace platform

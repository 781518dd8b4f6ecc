/*
 * Keeps a table of buffers that hold a length and a start time but no samples, and tells whether
 * one is still sounding by comparing them with the clock. CreateBuffer needs Open first and gives
 * the number that the other calls take. Close forgets every buffer, and a call with an unknown
 * number has no effect.
 */
#include "platform/headless/headless_sound_device.h"

namespace platform {

bool HeadlessSoundDevice::Open() {
    open_ = true;
    return true;
}

void HeadlessSoundDevice::Close() {
    buffers_.clear();
    open_ = false;
}

int HeadlessSoundDevice::CreateBuffer(const PcmFormat& format, const uint8_t*, size_t bytes) {
    if (!open_) return -1;
    if ((format.channels != 1 && format.channels != 2) ||
        (format.bitsPerSample != 8 && format.bitsPerSample != 16) || format.rate <= 0) {
        return -1;
    }
    const uint64_t frameBytes = static_cast<uint64_t>(format.channels) * (format.bitsPerSample / 8);
    const uint64_t frames = bytes / frameBytes;
    int id = 0;
    while (buffers_.count(id) != 0) ++id;
    // 88200 bytes of 16-bit stereo at 44100 Hz are 22050 frames of 4 bytes, so 500 ms.
    buffers_[id].durationMs = frames * 1000 / static_cast<uint64_t>(format.rate);
    return id;
}

void HeadlessSoundDevice::Release(int buffer) {
    buffers_.erase(buffer);
}

void HeadlessSoundDevice::Play(int buffer, Playback playback) {
    auto it = buffers_.find(buffer);
    if (it == buffers_.end()) return;
    it->second.playing = true;
    it->second.looping = playback == Playback::kLoop;
    it->second.startedMs = clock_.Milliseconds();
}

void HeadlessSoundDevice::Stop(int buffer) {
    auto it = buffers_.find(buffer);
    if (it != buffers_.end()) it->second.playing = false;
}

bool HeadlessSoundDevice::IsPlayingOnce(int buffer) {
    auto it = buffers_.find(buffer);
    if (it == buffers_.end()) return false;
    const Buffer& b = it->second;
    // The playing flag stays set when a sound runs out; the elapsed time below is what ends it.
    if (!b.playing || b.looping) return false;
    // Unsigned difference: right across a wrap of the millisecond count too.
    const uint32_t elapsed = clock_.Milliseconds() - b.startedMs;
    return elapsed < b.durationMs;
}

}  // namespace platform

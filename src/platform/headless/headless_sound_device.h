#pragma once

#include <cstdint>
#include <map>

#include "platform/platform.h"

namespace platform {

// Sound without a sound card: a buffer "plays" for its real duration in the clock's (virtual)
// time, so the game's waits for a sound to end behave as they would with a speaker.
class HeadlessSoundDevice : public SoundDevice {
  public:
    explicit HeadlessSoundDevice(Clock& clock) : clock_(clock) {}

    bool Open() override;
    void Close() override;
    int CreateBuffer(const PcmFormat& format, const uint8_t* samples, size_t bytes) override;
    void Release(int buffer) override;
    void Play(int buffer, Playback playback) override;
    void Stop(int buffer) override;
    bool IsPlayingOnce(int buffer) override;
    void SetMasterVolume(double gain) override { masterVolume_ = gain; }
    void SetPrompt(bool prompt) override { prompt_ = prompt; }

    double MasterVolume() const { return masterVolume_; }
    bool Prompt() const { return prompt_; }

  private:
    struct Buffer {
        uint64_t durationMs = 0;
        bool playing = false;
        bool looping = false;
        uint32_t startedMs = 0;
    };

    Clock& clock_;
    std::map<int, Buffer> buffers_;
    bool open_ = false;
    double masterVolume_ = 1.0;
    bool prompt_ = false;
};

}  // namespace platform

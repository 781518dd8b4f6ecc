#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/converted_sounds.h"

struct Mix_Chunk;

namespace platform {

// Sound through SDL2_mixer: one mixer channel per buffer, samples converted to the device's
// format when a buffer is made, so starting a sound is only a rewind and a play.
class SdlSoundDevice : public SoundDevice {
  public:
    static constexpr int kChannels = 256;

    SdlSoundDevice() = default;
    ~SdlSoundDevice() override;
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

    bool Open() override;
    void Close() override;
    int CreateBuffer(const PcmFormat& format, const uint8_t* samples, size_t bytes) override;
    void Release(int buffer) override;
    void Play(int buffer, Playback playback) override;
    void Stop(int buffer) override;
    bool IsPlayingOnce(int buffer) override;
    void SetMasterVolume(double gain) override;
    void SetPrompt(bool prompt) override;

    // The device's period in sample frames: how much is mixed at a time.
    int PeriodFrames() const { return deviceFrames_; }

  private:
    struct Buffer {
        ConvertedSounds::Samples samples;  // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
        bool looping = false;
    };
    bool IsBuffer(int buffer) const;
    bool OpenMixer(int frames);
    void ReopenIfSilent();
    uint32_t HoldSoundServer() const;  // an SDL audio device id, 0 for none

    // Buffer i plays on mixer channel i.
    std::array<std::unique_ptr<Buffer>, kChannels> buffers_;
    bool open_ = false;
    int channelVolume_ = 128;
    int deviceRate_ = 0;
    uint16_t deviceFormat_ = 0;
    int deviceChannels_ = 0;
    int deviceFrames_ = 0;
    bool prompt_ = false;
    bool userServerLatency_ = false;  // PULSE_LATENCY_MSEC was set before the device opened
    // Enough for the music and effects of the largest stage.
    ConvertedSounds converted_{64 << 20};
};

}  // namespace platform

#include "platform/sdl/sdl_sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/sdl/double_rate.h"

namespace platform {

namespace {

constexpr int kDeviceRate = 44100;
// 5.8 ms at 44.1 kHz: a key's sound reaches the mix within about one period.
constexpr int kPromptFrames = 256;
// 46 ms: a menu's sounds start a little later, and the mixer (and a sound server) wakes an
// eighth as often.
constexpr int kRelaxedFrames = 2048;
// How much a PulseAudio server (or PipeWire's) holds ahead for the menus: libpulse reads it from
// the environment when a stream opens. Left to SDL (one period) while a stage plays.
constexpr const char* kLatencyVariable = "PULSE_LATENCY_MSEC";
constexpr const char* kRelaxedServerMs = "100";

// Converts whole frames of PCM samples of any rate, 8-bit unsigned or 16-bit signed, mono or
// stereo, into the device's format; nullopt when SDL cannot convert them.
std::optional<std::vector<uint8_t>> ConvertSamples(const PcmFormat& from, const uint8_t* samples,
                                                   size_t wholeBytes, uint16_t toFormat,
                                                   int toChannels, int toRate) {
    if (wholeBytes == 0) return std::vector<uint8_t>();
    // The game's own rate, half the mixer's: an exact doubling instead of SDL's general resampler,
    // which takes most of a stage's start.
    if (from.rate * 2 == toRate && toChannels == 2 && toFormat == AUDIO_S16SYS) {
        const size_t frames =
            wholeBytes / (static_cast<size_t>(from.channels) * from.bitsPerSample / 8);
        if (from.bitsPerSample == 16) return DoubleRateToStereo(samples, frames, from.channels);
        const std::vector<uint8_t> wide = WidenEightBit(samples, wholeBytes);
        return DoubleRateToStereo(wide.data(), frames, from.channels);
    }
    const SDL_AudioFormat fromFormat = from.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    SDL_AudioStream* stream =
        SDL_NewAudioStream(fromFormat, static_cast<Uint8>(from.channels), from.rate, toFormat,
                           static_cast<Uint8>(toChannels), toRate);
    if (!stream) return std::nullopt;
    std::vector<uint8_t> out;
    bool ok = SDL_AudioStreamPut(stream, samples, static_cast<int>(wholeBytes)) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        out.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
        const int got =
            out.empty() ? 0 : SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
        ok = got >= 0;
        if (ok) out.resize(static_cast<size_t>(got));
    }
    SDL_FreeAudioStream(stream);
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace

SdlSoundDevice::~SdlSoundDevice() {
    Close();
}

bool SdlSoundDevice::Open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    userServerLatency_ = std::getenv(kLatencyVariable) != nullptr;
    if (!OpenMixer(prompt_ ? kPromptFrames : kRelaxedFrames)) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&deviceRate_, &format, &deviceChannels_);
    deviceFormat_ = format;
    open_ = true;
    return true;
}

bool SdlSoundDevice::OpenMixer(int frames) {
    // A server that asks for sound every few milliseconds costs it and us a few points of a
    // core; in the menus it may hold more. A latency the user set is left alone. The variable
    // changes only while no mixer thread runs.
    if (!userServerLatency_) {
        if (frames == kRelaxedFrames) {
            setenv(kLatencyVariable, kRelaxedServerMs, 1);
        } else {
            unsetenv(kLatencyVariable);
        }
    }
    if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, 2, frames) != 0) return false;
    Mix_AllocateChannels(kChannels);
    Mix_Volume(-1, channelVolume_);
    deviceFrames_ = frames;
    return true;
}

void SdlSoundDevice::SetPrompt(bool prompt) {
    prompt_ = prompt;
    ReopenIfSilent();
}

// A sound server left without streams renders far ahead (PulseAudio's null sink two seconds)
// and would start the next stream that late: a silent stream holds it while the mixer's is
// replaced. Only a server: a card opened directly may take one stream only.
uint32_t SdlSoundDevice::HoldSoundServer() const {
    const char* driver = SDL_GetCurrentAudioDriver();
    const bool server = driver != nullptr && (SDL_strcmp(driver, "pulseaudio") == 0 ||
                                              SDL_strcmp(driver, "pipewire") == 0);
    if (!server) return 0;
    SDL_AudioSpec holding{};
    holding.freq = deviceRate_;
    holding.format = deviceFormat_;
    holding.channels = static_cast<Uint8>(deviceChannels_);
    holding.samples = kPromptFrames;
    const SDL_AudioDeviceID holder = SDL_OpenAudioDevice(nullptr, 0, &holding, nullptr, 0);
    if (holder != 0) SDL_PauseAudioDevice(holder, 0);
    return holder;
}

// SDL cannot change the period of an open device: it is closed and opened again, only while
// nothing plays. The buffers stay: they are in the same format.
void SdlSoundDevice::ReopenIfSilent() {
    const int frames = prompt_ ? kPromptFrames : kRelaxedFrames;
    if (!open_ || frames == deviceFrames_ || Mix_Playing(-1) != 0) return;
    const int previous = deviceFrames_;
    const SDL_AudioDeviceID holder = HoldSoundServer();
    Mix_CloseAudio();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    bool same = OpenMixer(frames) && Mix_QuerySpec(&rate, &format, &channels) != 0 &&
                rate == deviceRate_ && format == deviceFormat_ && channels == deviceChannels_;
    if (!same) {
        // The device now wants another format than the buffers have: keep the old period.
        Mix_CloseAudio();
        same = OpenMixer(previous);
    }
    if (holder != 0) SDL_CloseAudioDevice(holder);
    if (same) return;
    // The device is gone: its buffers go with it (no channel left to halt) and the game plays
    // on without sound.
    for (std::unique_ptr<Buffer>& buffer : buffers_) {
        if (buffer) Mix_FreeChunk(buffer->chunk);
        buffer.reset();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

void SdlSoundDevice::Close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (int i = 0; i < kChannels; ++i) Release(i);
    converted_.Clear();  // a device opened again may want another format
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

int SdlSoundDevice::CreateBuffer(const PcmFormat& format, const uint8_t* samples, size_t bytes) {
    if (!open_) return -1;
    if ((format.channels != 1 && format.channels != 2) ||
        (format.bitsPerSample != 8 && format.bitsPerSample != 16) || format.rate <= 0 ||
        bytes > static_cast<size_t>(INT32_MAX)) {
        return -1;
    }
    const auto free = std::find(buffers_.begin(), buffers_.end(), nullptr);
    if (free == buffers_.end()) return -1;

    const size_t frameBytes = static_cast<size_t>(format.channels) * (format.bitsPerSample / 8);
    const size_t wholeBytes = bytes - bytes % frameBytes;
    auto buffer = std::make_unique<Buffer>();
    buffer->samples = converted_.Find(format, samples, wholeBytes);
    if (!buffer->samples) {
        auto converted = ConvertSamples(format, samples, wholeBytes, deviceFormat_, deviceChannels_,
                                        deviceRate_);
        if (!converted) return -1;
        buffer->samples = std::make_shared<const std::vector<uint8_t>>(std::move(*converted));
        converted_.Add(format, samples, wholeBytes, buffer->samples);
    }
    if (buffer->samples->empty()) {
        // A sound without samples still gets a buffer: one silent frame, over at once.
        const size_t deviceFrameBytes =
            static_cast<size_t>(deviceChannels_) * SDL_AUDIO_BITSIZE(deviceFormat_) / 8;
        buffer->samples = std::make_shared<const std::vector<uint8_t>>(deviceFrameBytes, 0);
    }
    // The chunk does not copy: it plays straight from buffer->samples, and only reads them.
    buffer->chunk = Mix_QuickLoad_RAW(const_cast<uint8_t*>(buffer->samples->data()),
                                      static_cast<Uint32>(buffer->samples->size()));
    if (!buffer->chunk) return -1;
    *free = std::move(buffer);
    return static_cast<int>(free - buffers_.begin());
}

bool SdlSoundDevice::IsBuffer(int buffer) const {
    return buffer >= 0 && buffer < kChannels && buffers_[buffer] != nullptr;
}

void SdlSoundDevice::Release(int buffer) {
    if (!IsBuffer(buffer)) return;
    Mix_HaltChannel(buffer);
    Mix_FreeChunk(buffers_[buffer]->chunk);
    buffers_[buffer].reset();
    converted_.Trim();
}

void SdlSoundDevice::Play(int buffer, Playback playback) {
    ReopenIfSilent();
    if (!IsBuffer(buffer)) return;
    Buffer& b = *buffers_[buffer];
    b.looping = playback == Playback::kLoop;
    // Playing on a busy channel restarts it from the first sample.
    Mix_PlayChannel(buffer, b.chunk, b.looping ? -1 : 0);
}

void SdlSoundDevice::Stop(int buffer) {
    if (IsBuffer(buffer)) Mix_HaltChannel(buffer);
}

bool SdlSoundDevice::IsPlayingOnce(int buffer) {
    return IsBuffer(buffer) && !buffers_[buffer]->looping && Mix_Playing(buffer) != 0;
}

void SdlSoundDevice::SetMasterVolume(double gain) {
    channelVolume_ = static_cast<int>(std::lround(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME));
    if (open_) Mix_Volume(-1, channelVolume_);
}

}  // namespace platform

// How long a key press waits for its sound: from the moment the game starts the sound (what a
// key-down's tick does) until the mixer first mixes that sound's samples into an output buffer.
// Runs the real sound device; without a sound card, run it with SDL_AUDIODRIVER=dummy (the
// default here), whose mixer thread keeps the pace of a real device.
//
// The device is set as a stage sets it (prompt), or as a menu leaves it with "menu".
// Prints the median, 95th and 99th percentiles and the maximum over many presses, in ms.
//
//   build/bench/sound_latency_bench [PRESSES] [menu]

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "media/sound_manager.h"
#include "platform/sdl/sdl_sound_device.h"

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<bool> armed{false};
std::atomic<Clock::rep> firstMixedAt{0};

// Runs on the mixer thread after every output buffer is mixed. Only the measured sound is ever
// audible, so the first buffer that is not silent holds its first samples.
void NoteFirstMix(void*, Uint8* stream, int len) {
    if (!armed.load(std::memory_order_acquire)) return;
    const auto* samples = reinterpret_cast<const int16_t*>(stream);
    const bool audible = std::any_of(samples, samples + len / 2, [](int16_t s) { return s != 0; });
    if (!audible) return;
    firstMixedAt.store(Clock::now().time_since_epoch().count(), std::memory_order_release);
    armed.store(false, std::memory_order_release);
}

// A tenth of a second of a steady tone: mono, 16-bit, 22050 Hz, converted by the device at load.
std::string WriteKeySound() {
    const uint32_t rate = 22050;
    const uint32_t dataBytes = rate / 10 * 2;
    std::vector<uint8_t> file;
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) file.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](uint16_t v) {
        file.push_back(static_cast<uint8_t>(v));
        file.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto putId = [&](const char* id) { file.insert(file.end(), id, id + 4); };
    putId("RIFF");
    put32(4 + 8 + 16 + 8 + dataBytes);
    putId("WAVE");
    putId("fmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    putId("data");
    put32(dataBytes);
    for (uint32_t i = 0; i < dataBytes / 2; ++i)
        put16(i % 50 < 25 ? 6000 : static_cast<uint16_t>(-6000));
    const std::string path =
        (std::filesystem::temp_directory_path() / "dodoree-latency-key.wav").string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()),
               static_cast<std::streamsize>(file.size()));
    return path;
}

double Percentile(std::vector<double> sorted, double p) {
    const size_t index = std::min(sorted.size() - 1, static_cast<size_t>(p * sorted.size()));
    return sorted[index];
}

}  // namespace

int main(int argc, char** argv) {
    const int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
    const bool prompt = !(argc > 2 && std::string(argv[2]) == "menu");
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    platform::SdlSoundDevice device;
    CSoundManager sound;
    if (!sound.Initialize(device, nullptr)) {
        std::fprintf(stderr, "sound device failed to open\n");
        return 1;
    }
    device.SetPrompt(prompt);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    const std::string path = WriteKeySound();
    const int key = sound.LoadWav(path, "Data\\Bench\\Key.wav");
    if (key < 0) {
        std::fprintf(stderr, "key sound failed to load\n");
        return 1;
    }
    Mix_SetPostMix(NoteFirstMix, nullptr);

    std::mt19937 random(12345);
    std::uniform_int_distribution<int> pause(0, 15000);  // microseconds between presses
    std::vector<double> latencies;
    latencies.reserve(presses);
    for (int i = 0; i < presses; ++i) {
        firstMixedAt.store(0);
        armed.store(true, std::memory_order_release);
        const Clock::time_point pressed = Clock::now();
        sound.Play(key, false);
        while (armed.load(std::memory_order_acquire)) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        const Clock::time_point mixed{Clock::duration{firstMixedAt.load()}};
        latencies.push_back(std::chrono::duration<double, std::milli>(mixed - pressed).count());
        sound.Stop(key);
        // Wait for the mixer to drain the sound, then press at a random point of its cycle.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
    }
    Mix_SetPostMix(nullptr, nullptr);
    sound.Shutdown();
    std::filesystem::remove(path);

    std::sort(latencies.begin(), latencies.end());
    std::printf(
        "sound latency, key press to first mix (%s driver, %d Hz, %d channels, %d-frame period, "
        "%s)\n",
        std::getenv("SDL_AUDIODRIVER"), rate, channels, device.PeriodFrames(),
        prompt ? "as in a stage" : "as in a menu");
    std::printf("presses %d  median %.2f ms  p95 %.2f ms  p99 %.2f ms  max %.2f ms\n", presses,
                Percentile(latencies, 0.5), Percentile(latencies, 0.95),
                Percentile(latencies, 0.99), latencies.back());
    return 0;
}

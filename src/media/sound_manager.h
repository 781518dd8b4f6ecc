#pragma once

#include <array>
#include <string>

namespace platform {
class SoundDevice;
class Trace;
}  // namespace platform

// Owns every sound the game can play: 256 slots of whole-in-memory buffers, addressed by
// handles 0..255; -1 means no sound and every operation on it does nothing.
class CSoundManager {
  public:
    static constexpr int kSlotCount = 256;

    CSoundManager();
    virtual ~CSoundManager();
    CSoundManager(const CSoundManager&) = delete;
    CSoundManager& operator=(const CSoundManager&) = delete;

    // Starts the sound device; fails when it cannot start or was already started.
    bool Initialize(platform::SoundDevice& device, platform::Trace* trace);
    bool Shutdown();

    // Loads the WAV file at path (already located) into the lowest free slot; -1 on failure.
    // name is what the trace calls it: the data path ("Data\Scene2\F1_Bgm.wav").
    int LoadWav(const std::string& path, const std::string& name);
    // The same into the highest free slot, kept by FreeAll: a sound of the whole game (the button
    // click) that must outlive the screen it was played on. Shutdown frees it.
    int LoadResidentWav(const std::string& path, const std::string& name);
    bool Free(int handle);
    bool FreeAll();  // every slot but the resident ones
    bool Play(int handle, bool loop);
    bool Stop(int handle);
    bool StopAll();
    bool IsPlaying(int handle);
    bool IsValid(int handle) const;

  private:
    struct Slot {
        int buffer = -1;        // the device's buffer id; -1 = empty slot
        bool looping = false;   // how it was last started
        bool started = false;   // started and not stopped since; a once-played one may be over
        std::string name;       // data-relative name, for the trace
        bool resident = false;  // outlives FreeAll
    };
    bool InRange(int handle) const { return handle >= 0 && handle < slotCount; }
    int LoadInto(int handle, const std::string& path, const std::string& name);
    bool IsSounding(const Slot& slot);
    void TraceSound(const char* what, const Slot& slot);

    std::array<Slot, kSlotCount> slots;
    int slotCount = kSlotCount;
    platform::SoundDevice* device = nullptr;
    platform::Trace* trace = nullptr;
};

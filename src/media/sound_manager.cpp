/*
 * Keeps loaded sounds in a fixed table of slots and drives the sound device through the buffer ids
 * stored there. A load picks a slot, reads the WAV file, has the device make a buffer and records
 * its id; the slot's index is then the handle for playing, stopping and freeing. Slots are filled
 * only while a device is set and emptied before it is dropped, so a handle that passes IsValid
 * also means that device may be used.
 */
#include "media/sound_manager.h"

#include "media/wav_file.h"
#include "platform/platform.h"
#include "platform/trace.h"

CSoundManager::CSoundManager() = default;

CSoundManager::~CSoundManager() {
    // Only pointers are kept, so the device and the trace must still exist here unless Shutdown
    // has already run.
    if (device) Shutdown();
}

bool CSoundManager::Initialize(platform::SoundDevice& soundDevice, platform::Trace* soundTrace) {
    if (device) return false;
    if (!soundDevice.Open()) return false;
    // Set only after Open succeeded: a failed start leaves device null, and Initialize can be
    // called again.
    device = &soundDevice;
    trace = soundTrace;
    return true;
}

bool CSoundManager::Shutdown() {
    if (!device) return true;
    // Buffers go before the device that made them, the resident ones too.
    for (int handle = 0; handle < slotCount; ++handle) Free(handle);
    device->Close();
    device = nullptr;
    return true;
}

int CSoundManager::LoadWav(const std::string& path, const std::string& name) {
    int handle = 0;
    while (handle < slotCount && slots[handle].buffer != -1) ++handle;
    // With slots 0 and 1 taken this loads into 2. With none free, handle equals slotCount, which
    // LoadInto refuses with -1.
    return LoadInto(handle, path, name);
}

// From the top, so that the screens' own sounds keep the handles they always had.
int CSoundManager::LoadResidentWav(const std::string& path, const std::string& name) {
    int handle = slotCount - 1;
    while (handle >= 0 && slots[handle].buffer != -1) --handle;
    const int loaded = LoadInto(handle, path, name);
    // LoadInto writes a whole new Slot with resident false, so the mark has to come after it.
    if (loaded != -1) slots[loaded].resident = true;
    return loaded;
}

int CSoundManager::LoadInto(int handle, const std::string& path, const std::string& name) {
    if (!InRange(handle)) return -1;

    const std::optional<WavSound> wav = ReadWavFile(path);
    if (!wav || !device) return -1;
    const platform::PcmFormat format{wav->format.channels,
                                     static_cast<int>(wav->format.samplesPerSecond),
                                     wav->format.bitsPerSample};
    const int buffer = device->CreateBuffer(format, wav->samples.data(), wav->samples.size());
    if (buffer == -1) return -1;
    // Overwrites the slot without releasing anything, so callers must pass an empty one.
    slots[handle] = Slot{buffer, false, false, name, false};
    return handle;
}

bool CSoundManager::Free(int handle) {
    if (!IsValid(handle)) return false;
    // Must come before the release and the reset: Stop still needs the buffer id and the name for
    // the trace.
    Stop(handle);
    device->Release(slots[handle].buffer);
    slots[handle] = Slot{};
    return true;
}

bool CSoundManager::FreeAll() {
    for (int handle = 0; handle < slotCount; ++handle) {
        if (!slots[handle].resident) Free(handle);
    }
    return true;
}

// Also returns true when nothing is started because a single playing is still going on; a loop
// asked for at that moment is dropped.
bool CSoundManager::Play(int handle, bool loop) {
    if (!IsValid(handle)) return false;
    Slot& slot = slots[handle];
    // A sound playing once is left to finish; a looping one starts over.
    if (device->IsPlayingOnce(slot.buffer)) return true;
    device->Play(slot.buffer, loop ? platform::Playback::kLoop : platform::Playback::kOnce);
    slot.looping = loop;
    slot.started = true;
    TraceSound(loop ? "loop" : "play", slot);
    return true;
}

bool CSoundManager::Stop(int handle) {
    if (!IsValid(handle)) return false;
    Slot& slot = slots[handle];
    // Tested before started is cleared, or IsSounding would be false. A single playing that has
    // run out gets no stop event.
    if (IsSounding(slot)) TraceSound("stop", slot);
    device->Stop(slot.buffer);
    slot.started = false;
    return true;
}

bool CSoundManager::StopAll() {
    for (int handle = 0; handle < slotCount; ++handle) Stop(handle);
    return true;
}

bool CSoundManager::IsPlaying(int handle) {
    return IsValid(handle) && device->IsPlayingOnce(slots[handle].buffer);
}

bool CSoundManager::IsValid(int handle) const {
    return InRange(handle) && slots[handle].buffer != -1;
}

bool CSoundManager::IsSounding(const Slot& slot) {
    // A loop counts as sounding until Stop clears started, a single playing only as long as the
    // device reports it.
    return slot.started && (slot.looping || device->IsPlayingOnce(slot.buffer));
}

void CSoundManager::TraceSound(const char* what, const Slot& slot) {
    if (trace) trace->Event(std::string("sound ") + what + " " + slot.name);
}

#pragma once

// The services the game asks of the machine, in place of the old desktop platform.
// Two backends implement them: sdl/ (a real window, real sound) and headless/ (virtual time,
// scripted input, PNG frames). Game code sees only these interfaces.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/message_queue.h"
#include "platform/messages.h"

namespace platform {

class Screen;
class Trace;

// The millisecond count the game's timing is built on.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual uint32_t Milliseconds() = 0;
};

// Brings outside events (window system, script, signals, finished sounds) into the queue.
class EventPump {
  public:
    virtual ~EventPump() = default;
    // Shows what changed on the screen, then waits until at least one message is queued or the
    // clock reaches deadlineMs (a negative deadline waits for a message only).
    virtual void WaitForEvents(double deadlineMs) = 0;
};

struct PcmFormat {
    int channels = 1;        // 1 or 2
    int rate = 22050;        // samples per second
    int bitsPerSample = 16;  // 8 (unsigned) or 16 (signed)
};

enum class Playback { kOnce, kLoop };

// Sound buffers held whole in memory, each playable once or looping from its start.
class SoundDevice {
  public:
    virtual ~SoundDevice() = default;
    virtual bool Open() = 0;
    virtual void Close() = 0;
    // Returns a buffer id, or -1 when the samples cannot be used.
    virtual int CreateBuffer(const PcmFormat& format, const uint8_t* samples, size_t bytes) = 0;
    virtual void Release(int buffer) = 0;
    virtual void Play(int buffer, Playback playback) = 0;  // always from the first sample
    virtual void Stop(int buffer) = 0;
    virtual bool IsPlayingOnce(int buffer) = 0;     // started without looping and not yet ended
    virtual void SetMasterVolume(double gain) = 0;  // 0..1, the game's own; never the system's
    // While keys are answered with sounds (a stage), a started sound must be heard at once;
    // elsewhere the device may start sounds a little later and wake less often. The change is
    // made while nothing sounds, so that no sound is cut or clicks.
    virtual void SetPrompt(bool prompt) = 0;
};

// Keyboard state, pointer and text-input switches of the window.
class Input {
  public:
    virtual ~Input() = default;
    virtual bool IsKeyDown(int virtualKey) = 0;  // VK_ codes; VK_CONTROL means either side
    // Off except while a name field has the focus; area (view coordinates) is where the field
    // is, so the input method can put its window beside it.
    virtual void SetTextInput(bool on, Rect area = {}) = 0;
    virtual void ShowPointer(bool shown) = 0;
    virtual void SetMouseCapture(bool captured) = 0;
};

// OK alone, OK and Cancel, or those two answers labelled yes and no (a question to the child).
enum class Buttons { kOk, kOkCancel, kYesNo };

// Modal questions to the player.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // Shows text (UTF-8, '\n' breaks lines) with OK, or OK and Cancel. True means OK (or yes).
    virtual bool MessageBox(const std::string& text, Buttons buttons) = 0;
};

// What the game's code is handed at start: one of each service, and the shared screen.
struct Platform {
    Clock& clock;
    EventPump& events;
    Input& input;
    SoundDevice& sound;
    Dialogs& dialogs;
    Screen& screen;
    Trace* trace;  // null when no trace was asked for
    bool headless;
};

}  // namespace platform

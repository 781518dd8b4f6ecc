#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/screen.h"

namespace platform {

// One timed command of a run script.
struct ScriptCommand {
    enum class Kind {
        KeyDown,
        KeyUp,
        ButtonDown,
        ButtonUp,
        Move,
        Text,
        Compose,
        TypingMode,
        Deactivate,
        Activate,
        Shot,
        PadDown,
        PadUp,
        Stick,
        Close,
        End
    };
    uint32_t at = 0;
    Kind kind = Kind::End;
    int key = 0;            // virtual key, or the PadButton of a pad command
    bool extended = false;  // the right-hand Control key
    int x = 0;              // or the typing mode: 1 Hangul, 0 Latin
    int y = 0;
    std::string text;  // typed or composed text, or the shot's file name
};

// A parsed run script: timed commands in the order they run, and the queued message-box answers.
struct Script {
    std::vector<ScriptCommand> commands;
    std::deque<bool> answers;  // true = OK
};

// Reads a script; on a bad line returns false with "line N: ..." in error.
bool ParseScript(const std::string& text, Script* script, std::string* error);
bool LoadScript(const std::string& path, Script* script, std::string* error);
// The virtual-key code of a script key name (Left, A, F5, RCtrl ...), or 0.
int ScriptKeyCode(const std::string& name, bool* extended);

// Plays a script into the message queue as time goes by, on either backend.
class ScriptPlayer {
  public:
    ScriptPlayer(Script script, Screen& screen, std::string shotsFolder);

    // When the next command is due, or infinity when none is left.
    double NextTime() const;
    // Posts every command due at or before now.
    void RunDue(uint32_t now);

    bool IsKeyDown(int virtualKey) const;
    // The next queued message-box answer; false when none is queued.
    bool TakeAnswer(bool* ok);
    // Typed and composed text reaches the game only while text input is on, as with a real
    // input method.
    void SetTextInput(bool on) { textInput_ = on; }

  private:
    void Run(const ScriptCommand& command);

    Script script_;
    size_t next_ = 0;
    Screen& screen_;
    std::string shotsFolder_;
    std::set<int> keysDown_;
    bool buttonDown_ = false;
    Point padPointer_{Screen::kWidth / 2, Screen::kHeight / 2};
    bool textInput_ = false;
    bool composing_ = false;
};

}  // namespace platform

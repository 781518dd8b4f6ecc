/*
 * Reads a text of timed commands and plays it back as window messages. ParseScript turns each
 * timed line into one or two commands, sorts them by time and makes sure there is an end; answers
 * to dialogs go into a queue of their own, without times. ScriptPlayer walks the sorted list:
 * NextTime tells when the next command is due, and RunDue runs all that are. Run also notes held
 * keys, the mouse button, the pad's pointer and any open pre-edit, so that later messages and
 * IsKeyDown agree with what was posted.
 */
#include "platform/script.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/message_queue.h"
#include "platform/messages.h"
#include "platform/pad.h"
#include "platform/screen.h"

namespace platform {

namespace {

// Down and up of one "key" or "click" are this far apart.
constexpr uint32_t kTapMs = 20;
// A script without "end" closes the game this long after its last command.
constexpr uint32_t kTailMs = 10000;

// Times are the 32-bit millisecond clock's, and the latest of them still leaves room for the
// release of a tap and for the close after a script without "end".
constexpr uint64_t kTimeLimit = (uint64_t{1} << 32) - kTailMs - kTapMs;

// A time in milliseconds: digits only, below kTimeLimit.
bool ParseTime(const std::string& word, uint32_t* ms, std::string* why) {
    const char* last = word.data() + word.size();
    uint64_t value = 0;
    const auto result = std::from_chars(word.data(), last, value);
    // The whole word must be digits: "12x" stops at the x, and "-5" fails at its sign. A number
    // too big for 64 bits is still read to its end, so it gets the message about the limit. In the
    // other cases why keeps the caller's text.
    if (word.empty() || result.ptr != last ||
        (result.ec != std::errc() && result.ec != std::errc::result_out_of_range))
        return false;
    // The limit is 4294957276. The latest time allowed, 4294957275, plus 20 for a release and
    // 10000 for the close is 4294967295, the largest 32-bit value.
    if (result.ec == std::errc::result_out_of_range || value >= kTimeLimit) {
        *why = "times must be below " + std::to_string(kTimeLimit) + " ms";
        return false;
    }
    *ms = static_cast<uint32_t>(value);
    return true;
}

// Takes a sign, so coordinates may be negative. Anything left after the digits makes it fail.
bool ParseNumber(const std::string& word, long* value) {
    if (word.empty()) return false;
    char* end = nullptr;
    *value = std::strtol(word.c_str(), &end, 10);
    return *end == '\0';
}

// Counting '\r' as a blank lets files with Windows line ends through.
std::string Trim(const std::string& s) {
    size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

}  // namespace

// Returns 0 for an unknown name; names are matched with their case. extended is what tells the
// right Ctrl and Alt from the left ones, which share their codes.
int ScriptKeyCode(const std::string& name, bool* extended) {
    *extended = false;
    struct Named {
        const char* name;
        int code;
        bool extended;
    };
    static const Named kNames[] = {
        {"Left", VK_LEFT, false},     {"Right", VK_RIGHT, false},    {"Up", VK_UP, false},
        {"Down", VK_DOWN, false},     {"Return", VK_RETURN, false},  {"Escape", VK_ESCAPE, false},
        {"Space", VK_SPACE, false},   {"Backspace", VK_BACK, false}, {"Tab", VK_TAB, false},
        {"LCtrl", VK_CONTROL, false}, {"RCtrl", VK_CONTROL, true},   {"LShift", VK_SHIFT, false},
        {"RShift", VK_SHIFT, false},  {"LAlt", VK_MENU, false},      {"RAlt", VK_MENU, true},
        {"Home", VK_HOME, true},      {"End", VK_END, true},         {"Delete", VK_DELETE, true},
        {"Hangul", VK_HANGUL, false},
    };
    for (const Named& n : kNames) {
        if (name == n.name) {
            *extended = n.extended;
            return n.code;
        }
    }
    // The code of a letter or digit key is its ASCII character. Small letters are not taken.
    if (name.size() == 1 &&
        ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) {
        return name[0];
    }
    // "F5" gives VK_F1 + 4; "F13" gives 0. A lone "F" was taken as the letter above.
    long f = 0;
    if (name.size() >= 2 && name[0] == 'F' && ParseNumber(name.substr(1), &f) && f >= 1 &&
        f <= 12) {
        return VK_F1 + static_cast<int>(f) - 1;
    }
    return 0;
}

bool ParseScript(const std::string& text, Script* script, std::string* error) {
    struct Timed {
        ScriptCommand command;
        size_t order;
    };
    std::vector<Timed> timed;
    bool hasEnd = false;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    // Returns false so that a caller can leave with "return fail(...)". Commands reach the script
    // only once the whole text is read, while answers are added as their lines come.
    auto fail = [&](const std::string& why) {
        *error = "line " + std::to_string(lineNumber) + ": " + why;
        return false;
    };
    auto add = [&](ScriptCommand c) { timed.push_back({std::move(c), timed.size()}); };

    while (std::getline(lines, line)) {
        ++lineNumber;
        // Cut before anything else is looked at, so a typed text cannot contain '#'.
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        line = Trim(line);
        if (line.empty()) continue;
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        if (verb == "answer") {
            std::string answer;
            words >> answer;
            if (answer != "OK" && answer != "Cancel") return fail("answer takes OK or Cancel");
            // Answers are used up in the order of their lines, whatever the times around them.
            script->answers.push_back(answer == "OK");
            continue;
        }
        if (verb == "end") {
            std::string at;
            words >> at;
            ScriptCommand c;
            // The reason for a word that is no time; ParseTime replaces it only when the number is
            // too big.
            std::string why = "end takes a time in milliseconds";
            if (!ParseTime(at, &c.at, &why)) return fail(why);
            c.kind = ScriptCommand::Kind::End;
            add(c);
            hasEnd = true;
            continue;
        }
        if (verb != "at") return fail("unknown command '" + verb + "'");
        std::string atWord, what;
        words >> atWord >> what;
        ScriptCommand c;
        std::string why = "'at' needs a time in milliseconds";
        if (!ParseTime(atWord, &c.at, &why)) return fail(why);
        using Kind = ScriptCommand::Kind;
        // "at 100 key Left" gives a KeyDown at 100 and a KeyUp at 120. "down" alone leaves the key
        // held until an "up". add takes a copy, so c can be altered and added again.
        if (what == "key" || what == "down" || what == "up") {
            std::string name;
            words >> name;
            c.key = ScriptKeyCode(name, &c.extended);
            if (c.key == 0) return fail("unknown key '" + name + "'");
            c.kind = what == "up" ? Kind::KeyUp : Kind::KeyDown;
            add(c);
            if (what == "key") {
                c.kind = Kind::KeyUp;
                c.at += kTapMs;
                add(c);
            }
        } else if (what == "click" || what == "press" || what == "release" || what == "move") {
            std::string xs, ys;
            words >> xs >> ys;
            long x = 0, y = 0;
            if (!ParseNumber(xs, &x) || !ParseNumber(ys, &y)) return fail(what + " needs X and Y");
            c.x = static_cast<int>(x);
            c.y = static_cast<int>(y);
            c.kind = what == "release" ? Kind::ButtonUp
                     : what == "move"  ? Kind::Move
                                       : Kind::ButtonDown;
            add(c);
            // "press" adds no release, so moves that follow it are made with the button held,
            // until a "release".
            if (what == "click") {
                c.kind = Kind::ButtonUp;
                c.at += kTapMs;
                add(c);
            }
        } else if (what == "pad") {
            std::string name;
            words >> name;
            const PadButton button = PadButtonNamed(name);
            if (button == PadButton::kNone) return fail("unknown pad button '" + name + "'");
            // The button travels as a number in key; Run casts it back.
            c.key = static_cast<int>(button);
            c.kind = Kind::PadDown;
            add(c);
            c.kind = Kind::PadUp;
            c.at += kTapMs;
            add(c);
        } else if (what == "stick") {
            std::string xs, ys;
            words >> xs >> ys;
            long x = 0, y = 0;
            if (!ParseNumber(xs, &x) || !ParseNumber(ys, &y)) return fail("stick needs X and Y");
            c.x = static_cast<int>(x);
            c.y = static_cast<int>(y);
            c.kind = Kind::Stick;
            add(c);
        } else if (what == "text" || what == "compose") {
            std::string rest;
            std::getline(words, rest);
            c.kind = what == "text" ? Kind::Text : Kind::Compose;
            // The rest of the line still starts with the blank after the verb. Just that one is
            // dropped, so "text  ab" with two blanks types " ab". An empty rest is kept as it is,
            // since substr(1) would throw on it.
            c.text = rest.empty() ? rest : rest.substr(1);
            add(c);
        } else if (what == "ime") {
            std::string mode;
            words >> mode;
            if (mode != "hangul" && mode != "latin") return fail("ime takes hangul or latin");
            c.kind = Kind::TypingMode;
            c.x = mode == "hangul" ? 1 : 0;
            add(c);
        } else if (what == "deactivate" || what == "activate") {
            c.kind = what == "activate" ? Kind::Activate : Kind::Deactivate;
            add(c);
        } else if (what == "close") {
            c.kind = Kind::Close;
            add(c);
        } else if (what == "shot") {
            words >> c.text;
            // Without a slash, and not "." or "..", the name stays directly inside the shots
            // folder. It ends at the first blank.
            bool plainName = !c.text.empty() && c.text.find('/') == std::string::npos &&
                             c.text != "." && c.text != "..";
            if (!plainName) return fail("shot takes a plain file name");
            c.kind = Kind::Shot;
            add(c);
        } else {
            return fail("unknown action '" + what + "'");
        }
    }
    // Lines may stand in any order, and a release can land between later lines: a key at 100 is
    // let go at 120, after a command at 110. Commands with equal times keep the order they were
    // added in.
    std::stable_sort(timed.begin(), timed.end(), [](const Timed& a, const Timed& b) {
        return a.command.at != b.command.at ? a.command.at < b.command.at : a.order < b.order;
    });
    for (Timed& t : timed) script->commands.push_back(std::move(t.command));
    if (!hasEnd) {
        ScriptCommand end;
        end.kind = ScriptCommand::Kind::End;
        // The list is sorted, so its last command is the latest: one at 500 gives an end at 10500.
        // A script without commands ends at 10000.
        end.at = (script->commands.empty() ? 0 : script->commands.back().at) + kTailMs;
        script->commands.push_back(end);
    }
    return true;
}

bool LoadScript(const std::string& path, Script* script, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseScript(text.str(), script, error);
}

ScriptPlayer::ScriptPlayer(Script script, Screen& screen, std::string shotsFolder)
    : script_(std::move(script)), screen_(screen), shotsFolder_(std::move(shotsFolder)) {}

// Infinity once all commands have run, so no finite time ever reaches it.
double ScriptPlayer::NextTime() const {
    if (next_ >= script_.commands.size()) return std::numeric_limits<double>::infinity();
    return script_.commands[next_].at;
}

// Everything overdue runs in this one call, in order: if the clock jumps past both halves of a
// tap, the press and the release are posted together. next_ moves on before the command runs.
void ScriptPlayer::RunDue(uint32_t now) {
    while (next_ < script_.commands.size() && script_.commands[next_].at <= now) {
        Run(script_.commands[next_++]);
    }
}

namespace {

// The two Control (and Alt) keys share a virtual key; the held set tells them apart.
constexpr int kRightHandKey = 0x10000;
// RCtrl is held as VK_CONTROL with the extra bit and LCtrl without it, so letting go of one leaves
// the other down. LShift and RShift are both not extended and share one entry.
int HeldKey(const ScriptCommand& c) {
    return c.key | (c.extended ? kRightHandKey : 0);
}

}  // namespace

bool ScriptPlayer::IsKeyDown(int virtualKey) const {
    // Both forms are looked up, so VK_CONTROL is down with either side held. Home, End and Delete
    // are only ever held with the extra bit.
    return keysDown_.count(virtualKey) != 0 || keysDown_.count(virtualKey | kRightHandKey) != 0;
}

bool ScriptPlayer::TakeAnswer(bool* ok) {
    // With no answers left ok is not touched, and the caller has to decide.
    if (script_.answers.empty()) return false;
    *ok = script_.answers.front();
    script_.answers.pop_front();
    return true;
}

void ScriptPlayer::Run(const ScriptCommand& c) {
    MessageQueue& queue = Queue();
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
        case Kind::KeyDown: {
            // Looked up before the insert below, or each first press would count as a repeat. A
            // second "down" without an "up" between is posted with KEY_WAS_DOWN.
            bool wasDown = keysDown_.count(HeldKey(c)) != 0;
            // A script's letter key stands at that letter's place on a US keyboard.
            const bool letter = c.key >= 'A' && c.key <= 'Z';
            intptr_t flags = (c.extended ? KEY_EXTENDED : 0) | (wasDown ? KEY_WAS_DOWN : 0) |
                             (letter ? KeyPlaceParam(c.key) : 0);
            keysDown_.insert(HeldKey(c));
            queue.Post(queue.InputWindow(), WM_KEYDOWN, c.key, flags);
            break;
        }
        case Kind::KeyUp:
            // A release without a press before it changes nothing in the set, but its message is
            // still posted.
            keysDown_.erase(HeldKey(c));
            queue.Post(queue.InputWindow(), WM_KEYUP, c.key,
                       (c.extended ? KEY_EXTENDED : 0) | KEY_WAS_DOWN);
            break;
        case Kind::ButtonDown:
            buttonDown_ = true;
            queue.Post(queue.InputWindow(), WM_LBUTTONDOWN, 1, MakePointParam(c.x, c.y));
            break;
        case Kind::ButtonUp:
            buttonDown_ = false;
            queue.Post(queue.InputWindow(), WM_LBUTTONUP, 0, MakePointParam(c.x, c.y));
            break;
        case Kind::Move:
        case Kind::Stick:
            // The stick moves the pointer, where the pad's A then clicks.
            if (c.kind == Kind::Stick) padPointer_ = Point{c.x, c.y};
            // The 1 marks a move with the left button held, a drag. Only a stick command sets
            // padPointer_, so the pad's A does not follow a plain move.
            queue.Post(queue.InputWindow(), WM_MOUSEMOVE, buttonDown_ ? 1 : 0,
                       MakePointParam(c.x, c.y));
            break;
        case Kind::PadDown:
        case Kind::PadUp:
            PostPadButton(static_cast<PadButton>(c.key), c.kind == Kind::PadDown, padPointer_);
            break;
        case Kind::Text:
            // Text and compose commands are dropped while text input is off.
            if (!textInput_) break;
            // Committing ends any pre-edit first, as an input method does.
            if (composing_) queue.Post(queue.InputWindow(), WM_TEXT_EDITING, 0, 0, std::string());
            composing_ = false;
            queue.Post(queue.InputWindow(), WM_TEXT_INPUT, 0, 0, c.text);
            break;
        case Kind::Compose:
            if (!textInput_) break;
            // An empty compose ends the pre-edit, so a later text need not post the empty one
            // first.
            composing_ = !c.text.empty();
            queue.Post(queue.InputWindow(), WM_TEXT_EDITING, 0, 0, c.text);
            break;
        case Kind::TypingMode:
            queue.Post(queue.InputWindow(), WM_TYPING_MODE, c.x, 0);
            break;
        case Kind::Deactivate:
        case Kind::Activate:
            queue.Post(queue.MainWindow(), WM_ACTIVATEAPP, c.kind == Kind::Activate ? 1 : 0, 0);
            break;
        case Kind::Close:
            queue.Post(queue.MainWindow(), WM_CLOSE_REQUEST, 0, 0);
            break;
        case Kind::Shot:
            // Saved at once and not through the queue: messages posted just before, in the same
            // RunDue, have not been handled yet and do not show. A failed write is only reported,
            // and the script goes on.
            if (!screen_.SavePng(shotsFolder_ + "/" + c.text)) {
                std::fprintf(stderr, "dodoree: cannot write the shot %s/%s\n", shotsFolder_.c_str(),
                             c.text.c_str());
            }
            break;
        case Kind::End:
            // Posted behind the messages already sent, and as WM_CLOSE, where a "close" command
            // posts WM_CLOSE_REQUEST.
            queue.Post(queue.MainWindow(), WM_CLOSE, 0, 0);
            break;
    }
}

}  // namespace platform

/*
 * Drives the real backend through SDL's own event queue and checks what comes out: queued
 * messages, message box answers, played script commands and shown pixels. A test pushes hand-made
 * events, then calls the fixture's Taken, which lets the backend wait briefly and drains the
 * shared message queue. Input is expected at the view and focus or close messages at the frame,
 * told apart by each message's target pointer. Message boxes block their caller, so their answers
 * are pushed beforehand, scripted, or raised from a second thread. The queue and environment
 * outlive a single test, so state set there has to be undone.
 */
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/display_preference.h"
#include "platform/message_box_face.h"
#include "platform/message_queue.h"
#include "platform/screen.h"
#include "platform/script.h"
#include "platform/settings_store.h"
#include "platform/stop_signals.h"

namespace platform {
namespace {

// Two of these serve as message targets whose addresses the tests compare. The tests read the
// queue directly instead of dispatching from it, so the reply has no bearing on any result.
class QuietWindow : public Window {
  public:
    intptr_t WindowProc(uint32_t, uintptr_t, intptr_t) override { return 0; }
};

// The real backend on SDL's window-less video driver: events are handed to SDL as the window
// system would, and the test reads what reached the game's queue.
class SdlBackendTest : public testing::Test {
  protected:
    // A failed ASSERT in here returns from Start alone; a test that must stop with it wraps the
    // call in ASSERT_NO_FATAL_FAILURE. The video driver is chosen before the backend exists
    // because SDL reads the variable when its video part starts.
    void Start(const std::string& scriptText = {}) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // With an empty text script_ stays null, and the backend is created with that null
        // pointer.
        if (!scriptText.empty()) {
            Script parsed;
            std::string error;
            ASSERT_TRUE(ParseScript(scriptText, &parsed, &error)) << error;
            script_ = std::make_unique<ScriptPlayer>(std::move(parsed), screen_, ".");
        }
        SdlOptions options;
        options.windowed = true;
        std::string error;
        backend_ = CreateSdlBackend(options, screen_, script_.get(), &error);
        ASSERT_NE(backend_, nullptr) << error;
        Queue().SetInputWindow(&view_);
        Queue().SetMainWindow(&frame_);
        // The target windows are registered first. This is also the backend's first wait, so a
        // test that needs the state before it has to create the backend itself.
        Taken(0);  // what the window system says about a new window
    }

    // Leftover messages would otherwise turn up in the next test. The queue's pointers to view_
    // and frame_ are cleared while both still exist, and the backend goes before the screen and
    // script it was given.
    void TearDown() override {
        Message dropped;
        while (Queue().Take(&dropped)) {
        }
        Queue().SetInputWindow(nullptr);
        Queue().SetMainWindow(nullptr);
        backend_.reset();
    }

    // SDL copies the event into its queue, so the address of this short-lived parameter is enough.
    void Push(SDL_Event event) { SDL_PushEvent(&event); }

    // Lets the backend wait up to waitMs, then takes everything it queued.
    std::vector<Message> Taken(double waitMs = 20) {
        // The deadline is a point on the backend's own clock, not a duration, hence the addition;
        // a waitMs of 0 gives a deadline that is already due.
        backend_->WaitForEvents(backend_->Milliseconds() + waitMs);
        std::vector<Message> messages;
        Message m;
        while (Queue().Take(&m)) messages.push_back(m);
        return messages;
    }

    // Fills in the key symbol and the repeat flag, but no modifiers; the Alt+Enter test adds those
    // itself.
    static SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
    static SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // buttons is a mask of the buttons held during the move, such as SDL_BUTTON_LMASK, unlike the
    // single button number that Button takes.
    static SDL_Event Motion(int x, int y, Uint32 buttons) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = buttons;
        return e;
    }
    // SDL reports focus, close and other window changes under one event type, with the actual
    // change in a second field.
    static SDL_Event WindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    // Declared before the backend that uses them: members are destroyed in reverse order, so the
    // screen and script outlast it even if TearDown has not reset it.
    Screen screen_;
    std::unique_ptr<ScriptPlayer> script_;
    std::unique_ptr<SdlBackend> backend_;
    QuietWindow view_, frame_;
};

TEST_F(SdlBackendTest, KeysReachTheViewWithRepeatAndRightControlFlags) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Press, held repeat and release of one key, to tell the three flag combinations apart.
    Push(Key(SDL_KEYDOWN, SDLK_RCTRL));
    Push(Key(SDL_KEYDOWN, SDLK_RCTRL, true));
    Push(Key(SDL_KEYUP, SDLK_RCTRL));
    Push(Key(SDL_KEYDOWN, SDLK_CAPSLOCK));  // no code in the game: dropped
    Push(Key(SDL_KEYDOWN, SDLK_q));
    std::vector<Message> got = Taken();
    ASSERT_EQ(got.size(), 4u);
    for (const Message& m : got) EXPECT_EQ(m.target, &view_);
    EXPECT_EQ(got[0].msg, WM_KEYDOWN);
    // Right Control has no code of its own here: it arrives as VK_CONTROL, and KEY_EXTENDED tells
    // the side.
    EXPECT_EQ(got[0].wParam, uintptr_t{VK_CONTROL});
    EXPECT_EQ(got[0].lParam, KEY_EXTENDED);
    // KEY_WAS_DOWN describes the key before the event, so the repeat and the release carry it but
    // the first press does not.
    EXPECT_EQ(got[1].lParam, KEY_EXTENDED | KEY_WAS_DOWN);
    EXPECT_EQ(got[2].msg, WM_KEYUP);
    EXPECT_EQ(got[2].lParam, KEY_EXTENDED | KEY_WAS_DOWN);
    // SDL names letter keys by their lower-case character, 'q' or 0x71, while the message carries
    // the upper-case 'Q', 0x51.
    EXPECT_EQ(got[3].wParam, uintptr_t{'Q'});
    EXPECT_EQ(got[3].lParam, 0);
}

TEST_F(SdlBackendTest, F11AndAltEnterSwitchTheScreenReachNoSceneAndAreRemembered) {
    // The process id keeps test programs that run side by side out of each other's folder.
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("dodoree-display-" + std::to_string(::getpid()));
    std::filesystem::create_directories(config / "Meridak");
    // Set before the backend starts, so that the switch is stored in this folder and not in the
    // settings of whoever runs the test.
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    SettingsStore before;
    before.SetInt("UsersInfo", "Volume", 3);
    before.SetString("UsersInfo\\UserInfo01", "Name", "민지");
    const std::string file = (config / "Meridak/Dodoree.conf").string();
    ASSERT_TRUE(before.Save(file));
    // Kept as the baseline for the comparison after F11 has rewritten the file.
    const std::string text = before.Serialize();
    Start();
    auto key = [](Uint32 type, SDL_Keycode sym, Uint16 mod) {
        SDL_Event e = Key(type, sym);
        e.key.keysym.mod = mod;
        return e;
    };
    Push(key(SDL_KEYDOWN, SDLK_F11, KMOD_NONE));
    Push(key(SDL_KEYUP, SDLK_F11, KMOD_NONE));
    EXPECT_TRUE(Taken().empty()) << "nothing of F11 reaches the game";
    SettingsStore after = SettingsStore::Load(file);
    EXPECT_EQ(after.GetInt("Display", "FullScreen", -1), 1);
    const std::string written = after.Serialize();
    // The new Display section is expected behind the existing text, so the first text.size() bytes
    // must match exactly, the Korean name included.
    EXPECT_EQ(written.substr(0, text.size()), text) << "every other key as it was";
    // The default passed is the opposite of the expected answer, here and after Alt+Enter, so a
    // preference that was not stored cannot pass by chance.
    EXPECT_TRUE(ReadFullScreenPreference(false));

    Push(key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT));
    Push(key(SDL_KEYUP, SDLK_RETURN, KMOD_LALT));
    EXPECT_TRUE(Taken().empty()) << "nor of Alt+Enter";
    EXPECT_FALSE(ReadFullScreenPreference(true));
    Push(key(SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE));
    EXPECT_EQ(Taken().size(), 1u) << "Enter alone is a key";
    unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(config);
}

TEST_F(SdlBackendTest, APadsButtonsAreKeysAndAClickAndItsStickMovesThePointer) {
    Start();
    auto button = [](Uint32 type, Uint8 which) {
        SDL_Event e{};
        e.type = type;
        e.cbutton.button = which;
        return e;
    };
    auto axis = [](Uint8 which, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = which;
        e.caxis.value = value;
        return e;
    };
    // Three events but two messages: the D-pad and the shoulder button both act as arrow keys.
    Push(button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT));
    Push(button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER));
    Push(button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START));
    std::vector<Message> keys = Taken();
    ASSERT_EQ(keys.size(), 2u) << "Start does nothing";
    EXPECT_EQ(keys[0].msg, WM_KEYDOWN);
    EXPECT_EQ(keys[0].wParam, static_cast<uintptr_t>(VK_LEFT));
    EXPECT_EQ(keys[1].msg, WM_KEYUP);
    EXPECT_EQ(keys[1].wParam, static_cast<uintptr_t>(VK_RIGHT));

    // Leaning right moves the pointer right from the middle; A clicks where it got to.
    Push(axis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
    // The stick sends a single event and then stays where it is, so the pointer's travel has to
    // come from the time spent in these repeated waits. The moves queued meanwhile are discarded.
    const double leaning = backend_->Milliseconds();
    while (backend_->Milliseconds() < leaning + 200) Taken(20);
    Push(axis(SDL_CONTROLLER_AXIS_LEFTX, 0));
    // The last move and the window system's echo of its warp are taken before A is pressed.
    const double released = backend_->Milliseconds();
    while (backend_->Milliseconds() < released + 40) Taken(20);
    Push(button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A));
    std::vector<Message> click = Taken();
    ASSERT_EQ(click.size(), 1u);
    EXPECT_EQ(click[0].msg, WM_LBUTTONDOWN);
    // From the middle at 320, 0.2 s at 400 px a second would end near 400. Asking for more than
    // 360 leaves half the distance as slack for uneven timing.
    EXPECT_GT(PointParamX(click[0].lParam), 320 + 40) << "about 400 px a second for 0.2 s";
    // A purely horizontal lean must leave the height exactly at the middle.
    EXPECT_EQ(PointParamY(click[0].lParam), 240);
    EXPECT_TRUE(Taken(100).empty()) << "a centred stick moves nothing";
}

TEST_F(SdlBackendTest, LeftButtonAndDragsArriveAtViewPoints) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5));  // only the left button counts
    Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50));
    Push(Motion(120, 60, SDL_BUTTON_LMASK));
    Push(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 130, 70));
    Push(Motion(10, 470, 0));
    Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 700, 100));  // past the picture: a bar
    std::vector<Message> got = Taken();
    // Six events went in; the right button's press leaves no message.
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0].msg, WM_LBUTTONDOWN);
    EXPECT_EQ(got[0].wParam, 1u);
    EXPECT_EQ(got[0].lParam, MakePointParam(100, 50));
    EXPECT_EQ(got[1].msg, WM_MOUSEMOVE);
    // wParam is 1 while the left button is held, which makes this move a drag; the later move
    // without a button carries 0.
    EXPECT_EQ(got[1].wParam, 1u);
    EXPECT_EQ(got[1].lParam, MakePointParam(120, 60));
    EXPECT_EQ(got[2].msg, WM_LBUTTONUP);
    EXPECT_EQ(got[2].lParam, MakePointParam(130, 70));
    EXPECT_EQ(got[3].msg, WM_MOUSEMOVE);
    EXPECT_EQ(got[3].wParam, 0u);
    EXPECT_EQ(got[3].lParam, MakePointParam(10, 470));
    EXPECT_EQ(got[4].msg, WM_LBUTTONDOWN) << "a press on a bar lands beside the picture";
    // The x of 700 comes through as it is and is not pulled back to the picture's edge.
    EXPECT_EQ(got[4].lParam, MakePointParam(700, 100));
}

TEST_F(SdlBackendTest, TextInputIsOffUntilAskedAndTypedTextReachesTheView) {
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_FALSE(SDL_IsTextInputActive());
    backend_->SetTextInput(true);
    EXPECT_TRUE(SDL_IsTextInputActive());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The event holds UTF-8 in a fixed array. This syllable takes three bytes, and the test
    // expects them together in one message rather than one message per byte.
    SDL_strlcpy(text.text.text, "한", sizeof(text.text.text));
    Push(text);
    std::vector<Message> got = Taken();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].target, &view_);
    EXPECT_EQ(got[0].msg, WM_TEXT_INPUT);
    EXPECT_EQ(got[0].text, "한");
    backend_->SetTextInput(false);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(SdlBackendTest, FocusChangesActivateAndDeactivateTheMainWindow) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    std::vector<Message> got = Taken();
    ASSERT_EQ(got.size(), 2u);
    // Focus concerns the whole application, so it goes to the frame and not to the view that gets
    // the input; wParam is 0 for lost and 1 for gained.
    EXPECT_EQ(got[0].target, &frame_);
    EXPECT_EQ(got[0].msg, WM_ACTIVATEAPP);
    EXPECT_EQ(got[0].wParam, 0u);
    EXPECT_EQ(got[1].wParam, 1u);
}

TEST_F(SdlBackendTest, AWindowsCloseAsksTheGameTheWholeScreensDoesNothingAStopSignalCloses) {
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("dodoree-close-" + std::to_string(::getpid()));
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);  // where F11 keeps its choice
    ASSERT_NO_FATAL_FAILURE(Start());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL follows the close of its last window with SDL_QUIT, so the pair is pushed as a real
    // close would deliver it.
    Push(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    Push(quit);
    std::vector<Message> got = Taken();
    ASSERT_EQ(got.size(), 1u) << "one request, and SDL's quit after it is no second one";
    EXPECT_EQ(got[0].target, &frame_);
    EXPECT_EQ(got[0].msg, WM_CLOSE_REQUEST);

    // Start opened a window, so this one F11 leads to the whole screen, where the same close event
    // is ignored.
    Push(Key(SDL_KEYDOWN, SDLK_F11));
    Push(Key(SDL_KEYUP, SDLK_F11));
    Push(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(Taken().empty()) << "over the whole screen the close does nothing";

    // Sent while still over the whole screen: the signal gets through where the window's close did
    // not, and as WM_CLOSE instead of WM_CLOSE_REQUEST.
    std::raise(SIGTERM);
    got = Taken(1000);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].target, &frame_);
    EXPECT_EQ(got[0].msg, WM_CLOSE);
    unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(config);
}

TEST_F(SdlBackendTest, IdleWaitEndsOnlyOnceTheClockHasReachedTheDeadline) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The half millisecond matters: a wait cut down to 30 whole milliseconds would come back
    // before the deadline.
    double deadline = backend_->Milliseconds() + 30.5;
    backend_->WaitForEvents(deadline);
    EXPECT_TRUE(Queue().Empty());
    EXPECT_GE(backend_->Milliseconds(), deadline);
}

TEST_F(SdlBackendTest, ScriptCommandsArePlayedWhileWaitingAndAnswerMessageBoxes) {
    ASSERT_NO_FATAL_FAILURE(Start("at 150 key Left\nanswer Cancel\n"));
    // A negative deadline sets no time limit here; the key scripted for 150 ms is what ends the
    // wait.
    backend_->WaitForEvents(-1);
    EXPECT_GE(backend_->Milliseconds(), 150u);
    Message m;
    ASSERT_TRUE(Queue().Take(&m));
    EXPECT_EQ(m.msg, WM_KEYDOWN);
    EXPECT_EQ(m.wParam, uintptr_t{VK_LEFT});
    // No event is pushed for this box: the script's answer line supplies the Cancel.
    EXPECT_FALSE(
        backend_->MessageBox("Dodoree의 CD-ROM을 설정해 주십시오.", platform::Buttons::kOkCancel));
}

TEST_F(SdlBackendTest, TheGamesMessageBoxIsAnsweredWithEnterEscapeOrAClick) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The answer must already lie in SDL's queue, because MessageBox does not return until it has
    // one.
    Push(Key(SDL_KEYDOWN, SDLK_RETURN));
    EXPECT_TRUE(backend_->MessageBox("질문", Buttons::kOkCancel));
    Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_FALSE(backend_->MessageBox("질문", Buttons::kOkCancel));
    Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_TRUE(backend_->MessageBox("알림", Buttons::kOk)) << "Escape on OK alone is OK";
    // Composing the same text and buttons again yields the layout, so the click can be aimed 5 px
    // inside Cancel without fixed coordinates.
    const MessageBoxFace face = ComposeMessageBox("질문", Buttons::kOkCancel, 0);
    const Rect cancel = face.buttons[MessageBoxFace::kCancel];
    Push(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, cancel.left + 5, cancel.top + 5));
    EXPECT_FALSE(backend_->MessageBox("질문", Buttons::kOkCancel));
    // Gone with its answer: the picture under it shows again.
    EXPECT_EQ(screen_.Frame()[240 * Screen::kWidth + 320] & 0xFFFFFFu, 0u);
}

TEST_F(SdlBackendTest, AStopRequestClosesTheMessageBoxAsCancel) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // MessageBox holds this thread, so the signal has to come from another one; the delay gives
    // the box time to open first.
    std::thread stopper([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        std::raise(SIGTERM);
    });
    EXPECT_FALSE(backend_->MessageBox("Dodoree의 CD-ROM을 설정해 주십시오.", Buttons::kOkCancel));
    stopper.join();
    // The box reacts to the stop without using it up.
    EXPECT_TRUE(StopRequested()) << "the stop stays for the game to end on";
    // An OK box answers true even to Escape, so false here can be told apart from a person's
    // answer.
    EXPECT_FALSE(backend_->MessageBox("또", Buttons::kOk)) << "and no box is shown after it";
    EXPECT_TRUE(TakeStopRequest());
}

// The colour of the window's middle pixel as last sent to the window system.
Rgb ShownMiddle() {
    SDL_Window* window = nullptr;
    // The backend is not asked for its window; ids from 1 to 15 are tried until SDL knows one.
    for (Uint32 id = 1; id < 16 && window == nullptr; ++id) window = SDL_GetWindowFromID(id);
    SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    // This colour matches none that the test presents, so a missing window or surface fails the
    // comparison instead of crashing.
    if (surface == nullptr || SDL_LockSurface(surface) != 0) return Rgb{1, 2, 3};
    Uint32 pixel = 0;
    const int bytes = surface->format->BytesPerPixel;
    // Rows are pitch bytes apart, which may be more than width times pixel size. On a 640 by 480
    // surface with 4-byte pixels and a pitch of 2560 the offset is 240 * 2560 + 320 * 4 = 615680.
    std::memcpy(&pixel,
                static_cast<const uint8_t*>(surface->pixels) + surface->h / 2 * surface->pitch +
                    surface->w / 2 * bytes,
                static_cast<size_t>(bytes));
    SDL_UnlockSurface(surface);
    Rgb c;
    SDL_GetRGB(pixel, surface->format, &c.r, &c.g, &c.b);
    return c;
}

void PresentAll(Screen& screen, Rgb colour) {
    // One palette entry is enough, since each pixel below has index 0 and so takes this colour.
    screen.SetPalette(&colour, 1);
    const std::vector<uint8_t> pixels(Screen::kWidth * Screen::kHeight, 0);
    screen.PresentIndexed(pixels.data(), Screen::kWidth, Screen::kWidth, Screen::kHeight,
                          Rect{0, 0, Screen::kWidth, Screen::kHeight});
}

TEST_F(SdlBackendTest, PicturesShowAsTheyAreDrawnUntilTheFirstWaitThenAtEachWait) {
    // Repeats the setup by hand because Start already waits once, which would end the phase this
    // test begins with.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlOptions options;
    options.windowed = true;
    std::string error;
    backend_ = CreateSdlBackend(options, screen_, nullptr, &error);
    ASSERT_NE(backend_, nullptr) << error;
    const Rgb red{200, 0, 0}, blue{0, 0, 200};
    PresentAll(screen_, red);
    EXPECT_EQ(ShownMiddle(), red);  // before the game's first wait: at once
    backend_->WaitForEvents(backend_->Milliseconds() + 5);
    PresentAll(screen_, blue);
    EXPECT_EQ(ShownMiddle(), red);  // afterwards gathered until the next wait
    backend_->WaitForEvents(backend_->Milliseconds() + 5);
    EXPECT_EQ(ShownMiddle(), blue);
}

}  // namespace
}  // namespace platform

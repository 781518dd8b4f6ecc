/*
 * Checks how the app moves from scene to scene when command messages reach its main window.
 * Recording scenes stand in for the game's own and write their enters and leaves to one shared
 * log, so the tests can compare the order across scenes. Other tests cover what surrounds a
 * switch: the trace, the exit code, waiting keys, a stop request, the sound device's prompt
 * setting and the volume.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "app/frm.h"
#include "platform/message_queue.h"
#include "platform/messages.h"
#include "platform/stop_signals.h"
#include "scene/scene_ids.h"
#include "support/recording_scene.h"
#include "support/test_app.h"
#include "view/vw.h"

namespace {

using namespace platform;

class SceneSwitchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(t.Start());
        t.app->ReplaceScene(ID_TITLE, &title);
        t.app->ReplaceScene(ID_SCENE_SELECT, &hub);
        t.app->ReplaceScene(ID_USER_ENTRY, &entry);
    }
    void Command(uint32_t id, int param = 0) {
        Queue().Send(t.app->MainWindow(), WM_COMMAND, id, param);
    }

    TestApp t;
    // Declared before the scenes that hold its address, so it is still alive while they are
    // destroyed.
    std::vector<std::string> log;
    RecordingScene title{"title", &log};
    RecordingScene hub{"hub", &log};
    RecordingScene entry{"entry", &log};
};

TEST_F(SceneSwitchTest, ASwitchLeavesTheOldSceneBeforeEnteringTheNewWithItsParameter) {
    Command(ID_TITLE);
    Command(ID_USER_ENTRY, 7);
    Command(ID_USER_ENTRY, 8);  // the current scene is left and entered again
    EXPECT_EQ(log, std::vector<std::string>({"title enter 0", "title leave", "entry enter 7",
                                             "entry leave", "entry enter 8"}));
    EXPECT_EQ(t.app->m_pScene, &entry);
}

TEST_F(SceneSwitchTest, EachIdentifierEntersItsSceneWithItsOwnParameterOrTheCommands) {
    struct Case {
        uint32_t id;
        int entered;  // what Enter receives for a command with the parameter 9
    } cases[] = {
        {ID_OPENING, 0},          {ID_TITLE, 0},
        {ID_USER_SELECT, 0},      {ID_USER_ENTRY, 9},
        {ID_USER_DELETE, 9},      {ID_SCENE_SELECT, 0},
        {ID_REPLAY, 0},           {ID_MOVIE1, 1},
        {ID_STAGE1, 0},           {ID_MOVIE2, 2},
        {ID_STAGE2, 0},           {ID_MOVIE3, 3},
        {ID_STAGE3, 9},           {ID_ANIMATION, 9},
        {ID_MOVIE4, 4},           {ID_SCORE_ACCOUNT4, 4},
        {ID_SESSION_ACCOUNT4, 9}, {ID_STAGE4, 9},
        {ID_SCORE_ACCOUNT5, 5},   {ID_SESSION_ACCOUNT5, 9},
        {ID_STAGE5, 9},           {ID_ENDING, 9},
        {ID_MOVIE5, 5},
    };
    // Each command carries 9, so a 9 in the log means the command's parameter went through and
    // another value means the identifier decides it: ID_MOVIE2 enters with 2, ID_STAGE3 with 9.
    for (const Case& c : cases) {
        std::vector<std::string> entered;
        RecordingScene scene{"s", &entered};
        t.app->ReplaceScene(c.id, &scene);
        Command(c.id, 9);
        EXPECT_EQ(entered, std::vector<std::string>({"s enter " + std::to_string(c.entered)}))
            << SceneIdName(c.id);
        // The scene and its log are locals of this loop, so the app must let go of the scene
        // before they are destroyed. Its leave is logged only after the comparison above.
        t.app->SwitchScene(nullptr, 0);
    }
}

TEST_F(SceneSwitchTest, UnknownIdentifiersDoNothingButAreTraced) {
    Command(ID_TITLE);
    // An identifier without a name is traced in hexadecimal, and no scene line follows its command
    // line because no switch takes place.
    Command(ID_OPENING + 1);
    EXPECT_EQ(t.app->m_pScene, &title);
    auto lines = t.TraceLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "0 command ID_TITLE 0");
    EXPECT_EQ(lines[1], "0 scene ID_TITLE 0");
    EXPECT_EQ(lines[2], "0 command 0x8065 0");
}

TEST_F(SceneSwitchTest, AFailingEnterEndsTheProgramWithoutLeavingTheFailedScene) {
    Command(ID_TITLE);
    hub.enterResult = 0;
    Command(ID_SCENE_SELECT);
    EXPECT_EQ(log, std::vector<std::string>({"title enter 0", "title leave", "hub enter 0"}));
    EXPECT_EQ(t.app->MainWindow(), nullptr);
    Message quit;
    // Peeking with kLeave keeps the quit message in the queue. It has to be there already, since
    // nothing in the test pumps messages.
    ASSERT_TRUE(Queue().Peek(&quit, WM_QUIT, WM_QUIT, platform::MessageQueue::PeekMode::kLeave));
    EXPECT_EQ(t.TraceLines().back(), "0 enter-failed ID_SCENE_SELECT 0");
    EXPECT_EQ(t.app->ExitInstance(), 1) << "a start that failed";
}

TEST_F(SceneSwitchTest, AnEnterThatFailsBecauseTheGameWasAskedToStopEndsNormally) {
    // The handler must be installed before the signal is raised, because the default action of
    // SIGTERM would end the test process.
    platform::InstallStopSignals();
    std::raise(SIGTERM);
    Command(ID_TITLE);
    hub.enterResult = 0;
    Command(ID_SCENE_SELECT);
    EXPECT_EQ(t.app->MainWindow(), nullptr);
    // The request is still there to be taken after the failed enter, and it makes the difference
    // between exit code 0 here and 1 in the test above.
    EXPECT_TRUE(platform::TakeStopRequest());
    EXPECT_EQ(t.app->ExitInstance(), 0);
}

TEST_F(SceneSwitchTest, QuitLeavesTheCurrentSceneAndClosesTheWindow) {
    Command(ID_TITLE);
    Command(ID_QUIT);
    EXPECT_EQ(log.back(), "title leave");
    EXPECT_EQ(t.app->m_pScene, nullptr);
    EXPECT_EQ(t.app->MainWindow(), nullptr);
}

TEST_F(SceneSwitchTest, KeysWaitingWhileASceneLoadsAreDiscarded) {
    // Both key messages sit around a mouse move, so the test shows that the switch picks out the
    // keys and leaves the rest of the queue alone.
    Queue().Post(t.app->m_pView, WM_KEYDOWN, VK_LEFT, 0);
    Queue().Post(t.app->m_pView, WM_MOUSEMOVE, 0, MakePointParam(1, 1));
    Queue().Post(t.app->m_pView, WM_KEYUP, VK_LEFT, 0);
    Command(ID_TITLE);
    Message m;
    EXPECT_FALSE(
        Queue().Peek(&m, WM_KEYDOWN, WM_KEYLAST, platform::MessageQueue::PeekMode::kLeave));
    EXPECT_TRUE(
        Queue().Peek(&m, WM_MOUSEMOVE, WM_MOUSEMOVE, platform::MessageQueue::PeekMode::kLeave));
}

// A scene that answers keys with sounds, noting how the sound device was set when it entered.
class KeySoundScene : public RecordingScene {
  public:
    explicit KeySoundScene(const platform::HeadlessSoundDevice& device) : device_(device) {}
    bool AnswersKeysWithSound() const override { return true; }
    int Enter(int param) override {
        // Read before the base class enters, so it shows what the app had set up by the time it
        // called Enter.
        promptAtEnter = device_.Prompt();
        return RecordingScene::Enter(param);
    }
    bool promptAtEnter = false;

  private:
    const platform::HeadlessSoundDevice& device_;
};

TEST_F(SceneSwitchTest, TheSoundDeviceIsPromptFromBeforeAPlaySceneEntersUntilItIsLeft) {
    KeySoundScene stage(t.sound);
    t.app->ReplaceScene(ID_STAGE1, &stage);
    Command(ID_TITLE);
    EXPECT_FALSE(t.sound.Prompt());
    Command(ID_STAGE1);
    EXPECT_TRUE(stage.promptAtEnter);
    Command(ID_SCENE_SELECT);
    EXPECT_FALSE(t.sound.Prompt());
    // Of the game's own scenes, the stages answer keys with sounds; the menus and the gallery not.
    for (uint32_t id : {ID_STAGE2, ID_STAGE3, ID_STAGE4, ID_STAGE5})
        EXPECT_TRUE(t.app->SceneFor(id)->AnswersKeysWithSound()) << SceneIdName(id);
    for (uint32_t id : {ID_OPENING, ID_USER_SELECT, ID_REPLAY, ID_SCORE_ACCOUNT4, ID_ENDING})
        EXPECT_FALSE(t.app->SceneFor(id)->AnswersKeysWithSound()) << SceneIdName(id);
}

TEST_F(SceneSwitchTest, VolumeLevelsFollowTheTable) {
    struct Case {
        int level;
        uint32_t channel;
    } cases[] = {{0, 0x4000}, {1, 0x5000}, {4, 0x8000}, {6, 0xA000}, {7, 0xD000}};
    for (const Case& c : cases) {
        EXPECT_EQ(CGameApp::VolumeForLevel(c.level), c.channel) << "level " << c.level;
        t.app->m_volume = c.level;
        t.app->ApplyVolume();
        // The device takes a fraction of the full 16-bit range: 0x8000 / 65535 is just over one
        // half.
        EXPECT_DOUBLE_EQ(t.sound.MasterVolume(), c.channel / 65535.0);
    }
}

}  // namespace

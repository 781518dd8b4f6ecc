#include "app/leave_questions.h"

#include "app/game_app.h"
#include "app/message_box.h"

namespace {

// The words of the hub's own save and end pictures.
constexpr const char* kSaveQuestion = "친구들 기록이 바뀌었어요.\n저장할까요?";
constexpr const char* kEndQuestion = "오늘은 그만 놀까요?";

}  // namespace

bool AskToLeave(CGameApp& app) {
    if (app.m_usersDirty && ShowPlainMessage(kSaveQuestion, platform::Buttons::kYesNo)) {
        app.SaveUsers();
        if (app.m_usersDirty) return false;
    }
    return ShowPlainMessage(kEndQuestion, platform::Buttons::kYesNo);
}

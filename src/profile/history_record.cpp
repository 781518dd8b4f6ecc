// CGameApp's line in the play history for each evaluated stage or course.

#include <cstdio>
#include <string>

#include "app/game_app.h"
#include "platform/system.h"
#include "profile/play_history.h"

// Without a current user in range nothing is written. The entry copies the user's record number
// and name, which ChildHistoryOf later matches to tell apart children who held the same slot.
void CGameApp::AppendPlayHistory(int stage, int course, int percent, int points, int passed) {
    if (m_currentUser < 0 || m_currentUser >= profile::kUserCount) return;
    const CUserInfo& user = m_users[m_currentUser];
    profile::HistoryEntry entry;
    entry.time = profile::LocalTimeStamp();
    entry.slot = m_currentUser + 1;
    entry.record = user.m_record;
    entry.name = user.m_name;
    entry.stage = stage;
    entry.course = course;
    entry.percent = percent;
    entry.points = points;
    entry.passed = passed;
    entry.easy = m_playEasy ? 1 : 0;

    // Made on the first result and then kept, so the open file and its line count carry over to
    // later calls.
    if (m_history == nullptr)
        m_history = std::make_unique<profile::HistoryWriter>(platform::HistoryFilePath());
    std::string error;
    if (!m_history->Append(entry, &error)) {
        // History is for grown-ups to read; the game plays on without it.
        std::fprintf(stderr, "dodoree: the play history %s was not written (%s)\n",
                     platform::HistoryFilePath().c_str(), error.c_str());
        // Leaves before the trace, so a history event is traced only for a line that was written.
        return;
    }
    TraceEvent("history " + std::to_string(stage) + " " + std::to_string(course) + " " +
               std::to_string(percent) + " " + std::to_string(points));
}

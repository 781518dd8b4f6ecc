#include "app/teacher_report.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/settings_store.h"
#include "platform/system.h"
#include "profile/play_history.h"
#include "profile/profile_store.h"
#include "profile/user_info.h"

namespace {

constexpr int kStageCount = 5;

struct StagePlays {
    int plays = 0;
    std::string last;  // the time of the newest play, "" when none
};

// The plays of the child in slot: history lines of that slot, record number and name (a slot
// deleted or refilled keeps its earlier children's lines).
std::vector<StagePlays> PlaysOf(const std::vector<profile::HistoryEntry>& history, int slot,
                                const CUserInfo& user) {
    std::vector<StagePlays> stages(kStageCount);
    for (const profile::HistoryEntry& entry : history) {
        if (entry.slot != slot + 1 || entry.record != user.m_record || entry.name != user.m_name)
            continue;
        if (entry.stage < 1 || entry.stage > kStageCount) continue;
        StagePlays& stage = stages[entry.stage - 1];
        ++stage.plays;
        stage.last = entry.time;  // the file is in the order of play
    }
    return stages;
}

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

void PrintText(const CUserInfo* users, const std::vector<profile::HistoryEntry>& history) {
    bool any = false;
    for (int slot = 0; slot < profile::kUserCount; ++slot) {
        const CUserInfo& user = users[slot];
        if (user.IsEmpty()) continue;
        if (any) std::printf("\n");
        any = true;
        std::printf("%s (slot %d): stages reached %d of %d\n", user.m_name.c_str(), slot + 1,
                    user.GetScene(), kStageCount);
        std::printf("  stage  best points  plays  last played\n");
        const auto stages = PlaysOf(history, slot, user);
        for (int s = 0; s < kStageCount; ++s) {
            std::printf("  %5d  %11d  %5d  %s\n", s + 1, user.GetPoint(s), stages[s].plays,
                        stages[s].last.empty() ? "-" : stages[s].last.c_str());
        }
    }
    if (!any) std::printf("no children yet\n");
}

void PrintCsv(const CUserInfo* users, const std::vector<profile::HistoryEntry>& history) {
    std::printf("slot,name,stages_reached,stage,best_points,plays,last_played\n");
    for (int slot = 0; slot < profile::kUserCount; ++slot) {
        const CUserInfo& user = users[slot];
        if (user.IsEmpty()) continue;
        const auto stages = PlaysOf(history, slot, user);
        for (int s = 0; s < kStageCount; ++s) {
            std::printf("%d,%s,%d,%d,%d,%d,%s\n", slot + 1, CsvField(user.m_name).c_str(),
                        user.GetScene(), s + 1, user.GetPoint(s), stages[s].plays,
                        stages[s].last.c_str());
        }
    }
}

}  // namespace

int PrintTeacherReport(bool csv) {
    const std::string profilePath = platform::SettingsFilePath();
    platform::SettingsStore::FileState state;
    std::string error;
    const auto store = platform::SettingsStore::Load(profilePath, &state, &error);
    if (state == platform::SettingsStore::FileState::kUnreadable) {
        std::fprintf(stderr, "dodoree: %s cannot be read (%s)\n", profilePath.c_str(),
                     error.c_str());
        return 1;
    }
    const std::string historyPath = platform::HistoryFilePath();
    std::vector<profile::HistoryEntry> history;
    if (!profile::LoadHistory(historyPath, &history, &error)) {
        std::fprintf(stderr, "dodoree: %s cannot be read (%s)\n", historyPath.c_str(),
                     error.c_str());
        return 1;
    }
    CUserInfo users[profile::kUserCount];
    profile::ReadUsers(store, users);
    csv ? PrintCsv(users, history) : PrintText(users, history);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

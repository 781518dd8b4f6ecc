/*
 * Prints what each child has reached and played, reading the same two files as the game. The
 * profile is loaded first and then the history, and a failure in either ends the run before
 * anything goes to stdout. The users and the history then go to one of two printers, which walk
 * the slots alike, skip the empty ones and join each user with the plays that belong to that
 * child.
 */
#include "app/teacher_report.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/settings_store.h"
#include "platform/system.h"
#include "profile/child_history.h"
#include "profile/play_history.h"
#include "profile/profile_store.h"
#include "profile/user_info.h"

namespace {

constexpr int kStageCount = profile::kHistoryStages;

// The time of the newest play of a stage, "" when there is none.
std::string LastPlayed(const std::vector<profile::StagePlay>& plays) {
    // Takes the last entry as the newest, so the plays must be in order of time.
    return plays.empty() ? std::string() : plays.back().time;
}

std::string CsvField(const std::string& text) {
    // Only a comma, a quote or a line break needs quoting; other names go out as they are. Inside
    // quotes a quote is doubled, so a"b becomes "a""b".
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
        // The blank line goes before every child but the first, so the report neither starts nor
        // ends with one.
        if (any) std::printf("\n");
        any = true;
        std::printf("%s (slot %d): stages reached %d of %d\n", user.m_name.c_str(), slot + 1,
                    user.GetScene(), kStageCount);
        std::printf("  stage  best points  plays  last played\n");
        const profile::ChildHistory child = profile::ChildHistoryOf(history, slot, user);
        for (int s = 0; s < kStageCount; ++s) {
            const std::string last = LastPlayed(child.stages[s]);
            std::printf("  %5d  %11d  %5zu  %s\n", s + 1, user.GetPoint(s), child.stages[s].size(),
                        last.empty() ? "-" : last.c_str());
        }
    }
    if (!any) std::printf("no children yet\n");
}

void PrintCsv(const CUserInfo* users, const std::vector<profile::HistoryEntry>& history) {
    std::printf("slot,name,stages_reached,stage,best_points,plays,last_played\n");
    for (int slot = 0; slot < profile::kUserCount; ++slot) {
        const CUserInfo& user = users[slot];
        if (user.IsEmpty()) continue;
        const profile::ChildHistory child = profile::ChildHistoryOf(history, slot, user);
        // One row for each stage, with the child's slot, name and reached count repeated, so a row
        // can be read or sorted alone. A stage never played still gets its row, with 0 plays and
        // an empty last field.
        for (int s = 0; s < kStageCount; ++s) {
            std::printf("%d,%s,%d,%d,%d,%zu,%s\n", slot + 1, CsvField(user.m_name).c_str(),
                        user.GetScene(), s + 1, user.GetPoint(s), child.stages[s].size(),
                        LastPlayed(child.stages[s]).c_str());
        }
    }
}

}  // namespace

int PrintTeacherReport(bool csv) {
    const std::string profilePath = platform::SettingsFilePath();
    platform::SettingsStore::FileState state;
    std::string error;
    const auto store = platform::SettingsStore::Load(profilePath, &state, &error);
    // Only kUnreadable stops the report; with other states it goes on with the store that Load
    // returned.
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
    // Output is buffered, so a failed write may show up only at the flush; it then gives exit code
    // 1 as well.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

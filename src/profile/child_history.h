#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "profile/play_history.h"
#include "profile/user_info.h"

// One child's plays, picked out of the play history: what the report prints and the grown-ups'
// page draws.
namespace profile {

inline constexpr int kHistoryStages = 5;

// A history time read back: the local date and clock as written, and the offset from UTC.
struct HistoryTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int offsetMinutes = 0;
    // Seconds since 1970-01-01 UTC: plays of different offsets (a trip, a change of clocks) keep
    // their order.
    int64_t Seconds() const;
};

// Reads "2026-12-19T20:01:02+09:00" (or "...Z"); nothing for anything else.
std::optional<HistoryTime> ReadHistoryTime(const std::string& text);

struct StagePlay {
    std::string time;
    std::optional<HistoryTime> when;  // none when the time cannot be read
    int points = 0;
    int passed = 0;
};

struct ChildHistory {
    // Per stage, in the order of play (the file's order).
    std::array<std::vector<StagePlay>, kHistoryStages> stages;
    // The earliest and the latest readable times over all the stages; none without any.
    std::optional<HistoryTime> first;
    std::optional<HistoryTime> last;

    size_t Plays() const;
};

// The plays of the child in slot (0..9): history lines of that slot, record number and name (a
// slot deleted or refilled keeps its earlier children's lines, which are not this child's).
ChildHistory ChildHistoryOf(const std::vector<HistoryEntry>& history, int slot,
                            const CUserInfo& user);

}  // namespace profile

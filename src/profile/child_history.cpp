/*
 * Picks one child's plays out of the whole history and groups them by stage. ChildHistoryOf
 * filters the entries and has ReadHistoryTime parse each time text; Seconds then puts times of
 * different offsets on one UTC scale for finding the earliest and latest. A play with an
 * unreadable time still counts for its stage but moves neither end.
 */
#include "profile/child_history.h"

#include <charconv>
#include <chrono>
#include <string_view>

namespace profile {
namespace {

// Exactly `digits` decimal digits at text[at].
bool ReadDigits(std::string_view text, size_t at, size_t digits, int* value) {
    if (at + digits > text.size()) return false;
    for (size_t i = at; i < at + digits; ++i) {
        // Checked by hand because from_chars alone would take a minus sign or stop early at a
        // non-digit.
        if (text[i] < '0' || text[i] > '9') return false;
    }
    std::from_chars(text.data() + at, text.data() + at + digits, *value);
    return true;
}

}  // namespace

int64_t HistoryTime::Seconds() const {
    const std::chrono::sys_days date{std::chrono::year{year} / month / day};
    // The offset is subtracted: 20:01:02 at +09:00 (540 minutes) becomes 11:01:02 UTC.
    return int64_t{date.time_since_epoch().count()} * 86400 + hour * 3600 + minute * 60 + second -
           int64_t{offsetMinutes} * 60;
}

std::optional<HistoryTime> ReadHistoryTime(const std::string& text) {
    const std::string_view t = text;
    HistoryTime h;
    // The order matters: each check proves the text long enough for the next substr, which throws
    // past the end. Passing them all means at least 19 characters, as the zone's substr(19) needs.
    if (!ReadDigits(t, 0, 4, &h.year) || t.substr(4, 1) != "-" || !ReadDigits(t, 5, 2, &h.month) ||
        t.substr(7, 1) != "-" || !ReadDigits(t, 8, 2, &h.day) || t.substr(10, 1) != "T" ||
        !ReadDigits(t, 11, 2, &h.hour) || t.substr(13, 1) != ":" ||
        !ReadDigits(t, 14, 2, &h.minute) || t.substr(16, 1) != ":" ||
        !ReadDigits(t, 17, 2, &h.second))
        return std::nullopt;
    if (h.month < 1 || h.month > 12 || h.day < 1 || h.day > 31 || h.hour > 23 || h.minute > 59 ||
        h.second > 60)
        return std::nullopt;
    const std::string_view zone = t.substr(19);
    if (zone == "Z") return h;
    int hours = 0;
    int minutes = 0;
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || !ReadDigits(zone, 1, 2, &hours) ||
        zone[3] != ':' || !ReadDigits(zone, 4, 2, &minutes) || hours > 23 || minutes > 59)
        return std::nullopt;
    h.offsetMinutes = (zone[0] == '-' ? -1 : 1) * (hours * 60 + minutes);
    return h;
}

size_t ChildHistory::Plays() const {
    size_t plays = 0;
    for (const auto& stage : stages) plays += stage.size();
    return plays;
}

ChildHistory ChildHistoryOf(const std::vector<HistoryEntry>& history, int slot,
                            const CUserInfo& user) {
    ChildHistory child;
    for (const HistoryEntry& entry : history) {
        // Entries count slots from 1, the caller from 0.
        if (entry.slot != slot + 1 || entry.record != user.m_record || entry.name != user.m_name)
            continue;
        if (entry.stage < 1 || entry.stage > kHistoryStages) continue;
        StagePlay play{entry.time, ReadHistoryTime(entry.time), entry.points, entry.passed};
        if (play.when) {
            const int64_t at = play.when->Seconds();
            if (!child.first || at < child.first->Seconds()) child.first = play.when;
            // On equal times first keeps the earlier line and last takes the later one.
            if (!child.last || at >= child.last->Seconds()) child.last = play.when;
        }
        child.stages[entry.stage - 1].push_back(std::move(play));
    }
    return child;
}

}  // namespace profile

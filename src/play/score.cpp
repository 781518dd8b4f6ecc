/*
 * Reads charts from files or text, writes them back as text, and edits and walks the list of rows.
 * Load fetches the whole file and hands it to ReadText, which takes the optional header and then
 * appends a row for each successful CNote read. Walking uses Position values that turn null past
 * either end, so a caller loops until its position is false.
 */
#include "play/score.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>

namespace {

// The number at the start of text, after blanks; 0 when there is none.
double LeadingNumber(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    // std::from_chars does not accept a leading plus sign, so it is skipped by hand. Text after
    // the number is ignored: " +95.5 ms" gives 95.5.
    if (start < text.size() && text[start] == '+') ++start;
    double value = 0;
    const auto result = std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value)) return 0;
    return value;
}

bool ReadFileBytes(const std::string& path, std::string* out) {
    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return false;
    char block[16 * 1024];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, file.get())) > 0) out->append(block, got);
    // fread returns 0 both at the end of the file and on an error; only ferror tells them apart.
    return !std::ferror(file.get());
}

}  // namespace

// Only the counts restart. Rows already in the list stay, so after a second Load without DeleteAll
// the list holds both charts while the counts cover the second alone.
int CScore::Load(const std::string& path) {
    targetCount = 0;
    rowCount = 0;
    std::string text;
    return ReadFileBytes(path, &text) && ReadText(text) ? 1 : 0;
}

bool CScore::ReadText(std::string_view text) {
    ChartLineReader reader(text);
    const std::optional<std::string> first = reader.ReadDataLine();
    if (!first) return false;
    if (first->starts_with("Elapse")) {
        // A header without an equals sign is still consumed as the header and leaves elapse as it
        // was.
        const size_t equals = first->find('=');
        if (equals != std::string::npos) {
            elapse = LeadingNumber(std::string_view(*first).substr(equals + 1));
        }
    } else {
        reader.Seek(0);  // no header: that line is the first row
    }
    CNote note;
    while (note.Read(reader)) {
        ++rowCount;
        // A row counts as one target however many beats it has, so a two-sided row adds 1.
        if (note.HasBeat() || note.HasCue3()) ++targetCount;
        notes.push_back(note);
    }
    return true;
}

std::string CScore::WriteText() const {
    char header[64];
    std::snprintf(header, sizeof header, "Elapse=%g\r\n", elapse);
    std::string out = header;
    for (const CNote& note : notes) note.Write(out);
    return out;
}

// Rows added or deleted by hand do not change targetCount or rowCount, which describe what was
// read.
void CScore::AddNoteHead(uint8_t beatL, uint8_t beatR) {
    notes.emplace_front(beatL, beatR, 0, 0, 0, 0, 0, 0);
}

void CScore::AddNoteTail(uint8_t beatL, uint8_t beatR) {
    notes.emplace_back(beatL, beatR, 0, 0, 0, 0, 0, 0);
}

void CScore::InsertNoteBefore(Position position, uint8_t beatL, uint8_t beatR) {
    const auto where = position ? position.it_ : notes.begin();
    notes.emplace(where, beatL, beatR, 0, 0, 0, 0, 0, 0);
}

void CScore::InsertNoteAfter(Position position, uint8_t beatL, uint8_t beatR) {
    const auto where = position ? std::next(position.it_) : notes.end();
    notes.emplace(where, beatL, beatR, 0, 0, 0, 0, 0, 0);
}

int CScore::AppendBeats(const CScore* other) {
    if (!other) return 0;
    // Counted first: other may be this very chart.
    const size_t count = other->notes.size();
    auto it = other->notes.begin();
    // Only the beats are copied; the other six values of the new rows are 0. Appending to a
    // std::list leaves the iterator valid, even when other is this chart.
    for (size_t i = 0; i < count; ++i, ++it) AddNoteTail(it->GetBeatL(), it->GetBeatR());
    return static_cast<int>(count);
}

CScore::Position CScore::GetTailPosition() {
    return notes.empty() ? Position() : Position(std::prev(notes.end()));
}

CNote* CScore::GetNext(Position& position) {
    // The row is taken before position moves, as the step from the last row makes position null.
    // The position passed in must not be null.
    CNote* note = &*position.it_;
    position = At(std::next(position.it_));
    return note;
}

CNote* CScore::GetPrev(Position& position) {
    CNote* note = &*position.it_;
    position = position.it_ == notes.begin() ? Position() : Position(std::prev(position.it_));
    return note;
}

CScore::Position CScore::FindIndex(size_t index) {
    // Checked first because std::next must not run past the end. The walk starts at the head, so
    // its cost grows with the index.
    if (index >= notes.size()) return Position();
    return Position(std::next(notes.begin(), static_cast<std::ptrdiff_t>(index)));
}

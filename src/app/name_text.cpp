/*
 * Edits a short name held as UTF-8, with the caret kept as a byte offset. Text from outside goes
 * through Characters, which splits it into code points and drops what cannot be kept, so text_ and
 * preedit_ hold only well-formed UTF-8. Set and Stored both rely on Insert, the one place where
 * the limit cuts text. Caret steps and deletions share two helpers that find the edge of a whole
 * character.
 */
#include "app/name_text.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/utf8.h"

namespace {

// Conjoining jamo (vowels and final consonants) and combining marks belong to the character
// before them.
bool JoinsThePrevious(uint32_t code) {
    return (code >= 0x1160 && code <= 0x11FF) || (code >= 0x0300 && code <= 0x036F) ||
           (code >= 0x3099 && code <= 0x309A) || (code >= 0xFE20 && code <= 0xFE2F);
}

bool IsControl(uint32_t code) {
    return code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0);
}

// The text kept of utf8: whole characters, no control characters, no bad sequences.
std::vector<std::string> Characters(const std::string& utf8) {
    std::vector<std::string> out;
    for (size_t at = 0; at < utf8.size();) {
        const Utf8Decoded d = DecodeUtf8At(utf8, at);
        // A bad sequence is skipped one byte at a time, so reading picks up again at the next byte
        // that starts a good one.
        if (d.length == 0) {
            ++at;
            continue;
        }
        if (!IsControl(d.code)) out.push_back(utf8.substr(at, d.length));
        at += d.length;
    }
    return out;
}

}  // namespace

size_t NameText::CodePageBytes(const std::string& utf8) {
    size_t bytes = 0;
    // One byte means ASCII and costs 1, a longer sequence costs 2: "가a" is 4 bytes of UTF-8 but
    // counts 3. Each conjoining jamo counts on its own, so a syllable spelled with three of them
    // costs 6.
    for (const std::string& c : Characters(utf8)) bytes += c.size() == 1 ? 1 : 2;
    return bytes;
}

void NameText::Set(const std::string& utf8) {
    text_.clear();
    preedit_.clear();
    // The caret must be 0 before Insert uses it; an old offset would lie past the end of the
    // emptied text.
    caret_ = 0;
    Insert(utf8);
}

bool NameText::Insert(const std::string& utf8) {
    preedit_.clear();
    size_t used = CodePageBytes(text_);
    std::string fitting;
    bool whole = true;
    for (const std::string& c : Characters(utf8)) {
        const size_t cost = c.size() == 1 ? 1 : 2;
        // Stops at the first character that does not fit instead of trying later ones: with 23 of
        // 24 used, "가a" adds nothing, though the a alone would fit.
        if (used + cost > limit_) {
            whole = false;
            break;
        }
        used += cost;
        fitting += c;
    }
    text_.insert(caret_, fitting);
    caret_ += fitting.size();
    return whole;
}

bool NameText::Fits(const std::string& utf8) const {
    return CodePageBytes(text_) + CodePageBytes(utf8) <= limit_;
}

void NameText::SetPreedit(const std::string& utf8) {
    preedit_.clear();
    for (const std::string& c : Characters(utf8)) preedit_ += c;
}

namespace {

// Where the character that ends at `at` starts (with whatever joins it).
size_t CharacterStartBefore(const std::string& s, size_t at) {
    size_t start = at;
    for (;;) {
        if (start == 0) return 0;
        size_t lead = start - 1;
        while (lead > 0 && (static_cast<uint8_t>(s[lead]) & 0xC0) == 0x80) --lead;
        // Goes on back while the character found joins the one before it. For U+1100 U+1161
        // U+11A8, three bytes each, start goes 9, 6, 3, 0 and stops at U+1100, which joins
        // nothing.
        const Utf8Decoded d = DecodeUtf8At(s, lead);
        start = lead;
        if (d.length == 0 || !JoinsThePrevious(d.code)) return start;
    }
}

// Where the character that starts at `at` ends (with whatever joins it).
size_t CharacterEndAfter(const std::string& s, size_t at) {
    if (at >= s.size()) return s.size();
    Utf8Decoded d = DecodeUtf8At(s, at);
    size_t end = at + (d.length == 0 ? 1 : d.length);
    while (end < s.size()) {
        d = DecodeUtf8At(s, end);
        if (d.length == 0 || !JoinsThePrevious(d.code)) break;
        end += d.length;
    }
    return end;
}

}  // namespace

bool NameText::Backspace() {
    if (caret_ == 0) return false;
    const size_t start = CharacterStartBefore(text_, caret_);
    text_.erase(start, caret_ - start);
    caret_ = start;
    return true;
}

bool NameText::Delete() {
    if (caret_ >= text_.size()) return false;
    text_.erase(caret_, CharacterEndAfter(text_, caret_) - caret_);
    return true;
}

bool NameText::Left() {
    if (caret_ == 0) return false;
    caret_ = CharacterStartBefore(text_, caret_);
    return true;
}

bool NameText::Right() {
    if (caret_ >= text_.size()) return false;
    caret_ = CharacterEndAfter(text_, caret_);
    return true;
}

bool NameText::Home() {
    if (caret_ == 0) return false;
    caret_ = 0;
    return true;
}

bool NameText::End() {
    if (caret_ == text_.size()) return false;
    caret_ = text_.size();
    return true;
}

bool NameText::MoveCaretTo(size_t at) {
    at = std::min(at, text_.size());
    if (at == caret_) return false;
    caret_ = at;
    return true;
}

std::string NameText::Stored() const {
    NameText committed = *this;  // the pre-edit as if committed: cut at the limit like any text
    // The argument is this object's pre-edit, not the copy's: Insert clears its own preedit_
    // before it reads the text given.
    committed.Insert(preedit_);
    const std::string& all = committed.text_;
    const size_t first = all.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const size_t last = all.find_last_not_of(' ');
    return all.substr(first, last - first + 1);
}

/*
 * Turns key letters into Hangul syllables with libhangul and can take back the last step. Feed,
 * Backspace and Flush drive the input context and keep keys_ in line with it; Undo shortens keys_
 * and has Replay rebuild the context from the rest. If the context could not be made, nothing is
 * composed and results are empty or false.
 */
#include "front/users/hangul_composer.h"

#include <hangul.h>

#include "app/utf8.h"

namespace {

constexpr char kBackspace = '\b';
constexpr const char* kDubeolsik = "2";

std::string ToUtf8(const ucschar* text) {
    std::string out;
    for (; text != nullptr && *text != 0; ++text) AppendUtf8(&out, *text);
    return out;
}

}  // namespace

struct HangulComposer::Context {
    HangulInputContext* ic = hangul_ic_new(kDubeolsik);
    ~Context() {
        if (ic != nullptr) hangul_ic_delete(ic);
    }
};

HangulComposer::HangulComposer() : context_(std::make_unique<Context>()) {}

HangulComposer::~HangulComposer() = default;

bool HangulComposer::Feed(char key, std::string* committed) {
    committed->clear();
    if (context_->ic == nullptr) return false;
    const bool taken = hangul_ic_process(context_->ic, static_cast<unsigned char>(key));
    *committed = ToUtf8(hangul_ic_get_commit_string(context_->ic));
    if (taken) {
        keys_.push_back(key);
    } else {
        keys_.clear();
    }
    return taken;
}

// Backspaces are recorded as steps too: after 'r', 'k' and a backspace, Undo removes the backspace
// and the replay gives 가 again.
void HangulComposer::Undo() {
    if (keys_.empty()) return;
    keys_.pop_back();
    Replay();
}

// Commit strings are ignored here, so text already handed out is not delivered twice.
void HangulComposer::Replay() {
    if (context_->ic == nullptr) return;
    hangul_ic_reset(context_->ic);
    for (const char key : keys_) {
        if (key == kBackspace) {
            hangul_ic_backspace(context_->ic);
        } else {
            hangul_ic_process(context_->ic, static_cast<unsigned char>(key));
        }
    }
}

bool HangulComposer::Backspace() {
    if (context_->ic == nullptr || !hangul_ic_backspace(context_->ic)) return false;
    // With nothing left to compose there is nothing to replay, so the record starts afresh.
    if (hangul_ic_is_empty(context_->ic)) {
        keys_.clear();
    } else {
        keys_.push_back(kBackspace);
    }
    return true;
}

std::string HangulComposer::Flush() {
    keys_.clear();
    if (context_->ic == nullptr) return {};
    return ToUtf8(hangul_ic_flush(context_->ic));
}

std::string HangulComposer::Preedit() const {
    if (context_->ic == nullptr) return {};
    return ToUtf8(hangul_ic_get_preedit_string(context_->ic));
}

bool HangulComposer::Composing() const {
    return context_->ic != nullptr && !hangul_ic_is_empty(context_->ic);
}

#include "app/message_box.h"

#include <cstdio>

#include "app/game_app.h"
#include "app/string_table.h"
#include "platform/platform.h"
#include "platform/stop_signals.h"

namespace {

bool Show(int stringId, const std::string& text, platform::Buttons buttons) {
    CGameApp* app = GameApp();
    if (app == nullptr) {
        std::fprintf(stderr, "%s\n", text.c_str());
        return false;
    }
    // Once the game has been asked to stop, no box is shown: each counts as Cancel.
    bool ok = !platform::StopRequested() && app->Platform().dialogs.MessageBox(text, buttons);
    // One line per box: the text's line breaks are shown as "\n".
    std::string oneLine;
    for (char c : text) oneLine += c == '\n' ? std::string("\\n") : std::string(1, c);
    app->TraceEvent("msgbox " + std::to_string(stringId) + (ok ? " OK " : " Cancel ") + oneLine);
    return ok;
}

}  // namespace

bool ShowMessage(int stringId, platform::Buttons buttons) {
    return Show(stringId, strings::Load(stringId), buttons);
}

bool ShowPlainMessage(const std::string& text, platform::Buttons buttons) {
    return Show(0, text, buttons);
}

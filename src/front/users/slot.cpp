#include "front/users/slot.h"

#include "app/frm.h"
#include "app/game_app.h"
#include "platform/message_queue.h"
#include "platform/messages.h"
#include "profile/profile_store.h"
#include "scene/scene_ids.h"

bool SentBackForNoSuchSlot(int slot) {
    if (slot >= 0 && slot < profile::kUserCount) return false;
    // Posted: the switch runs once the entry has returned.
    platform::Queue().Post(GameApp()->MainWindow(), platform::WM_COMMAND, ID_USER_SELECT, 0);
    return true;
}

#include "scene/scene_ids.h"

#include <cstdio>

namespace {

struct NamedId {
    uint32_t id;
    const char* name;
};

constexpr NamedId kSceneIds[] = {
    {ID_QUIT, "ID_QUIT"},
    {ID_OPENING, "ID_OPENING"},
    {ID_TITLE, "ID_TITLE"},
    {ID_USER_SELECT, "ID_USER_SELECT"},
    {ID_USER_ENTRY, "ID_USER_ENTRY"},
    {ID_USER_DELETE, "ID_USER_DELETE"},
    {ID_SCENE_SELECT, "ID_SCENE_SELECT"},
    {ID_REPLAY, "ID_REPLAY"},
    {ID_MOVIE1, "ID_MOVIE1"},
    {ID_STAGE1, "ID_STAGE1"},
    {ID_MOVIE2, "ID_MOVIE2"},
    {ID_STAGE2, "ID_STAGE2"},
    {ID_MOVIE3, "ID_MOVIE3"},
    {ID_STAGE3, "ID_STAGE3"},
    {ID_ANIMATION, "ID_ANIMATION"},
    {ID_MOVIE4, "ID_MOVIE4"},
    {ID_SCORE_ACCOUNT4, "ID_SCORE_ACCOUNT4"},
    {ID_SESSION_ACCOUNT4, "ID_SESSION_ACCOUNT4"},
    {ID_STAGE4, "ID_STAGE4"},
    {ID_SCORE_ACCOUNT5, "ID_SCORE_ACCOUNT5"},
    {ID_SESSION_ACCOUNT5, "ID_SESSION_ACCOUNT5"},
    {ID_STAGE5, "ID_STAGE5"},
    {ID_ENDING, "ID_ENDING"},
    {ID_MOVIE5, "ID_MOVIE5"},
};

}  // namespace

std::string SceneIdName(uint32_t id) {
    for (const NamedId& n : kSceneIds) {
        if (n.id == id) return n.name;
    }
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", id);
    return text;
}

uint32_t SceneIdFromName(const std::string& name) {
    for (const NamedId& n : kSceneIds) {
        if (name == n.name) return n.id;
    }
    return 0;
}

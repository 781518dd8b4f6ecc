/*
 * Keeps one table of the scene commands and answers lookups from it: number to name, name to
 * number, the parameter Enter receives, and the range a command's parameter may have. Each lookup
 * scans the table from the top and has its own fallback for an identifier that is not there.
 */
#include "scene/scene_ids.h"

#include <cstdio>

namespace {

// What Enter receives for an identifier: a fixed value, or the command's own parameter.
constexpr int kCommandParam = -1;

struct NamedId {
    // A new scene needs a row here as well as its constant in the header.
    uint32_t id;
    const char* name;
    int param;
    SceneParamRange range = {0, 0, nullptr};
};

constexpr NamedId kSceneIds[] = {
    {ID_QUIT, "ID_QUIT", 0},
    {ID_OPENING, "ID_OPENING", 0},
    {ID_TITLE, "ID_TITLE", 0},
    {ID_USER_SELECT, "ID_USER_SELECT", 0},
    {ID_USER_ENTRY, "ID_USER_ENTRY", kCommandParam, {0, 9, "a user slot"}},
    {ID_USER_DELETE, "ID_USER_DELETE", kCommandParam, {0, 9, "a user slot"}},
    {ID_SCENE_SELECT, "ID_SCENE_SELECT", 0},
    {ID_REPLAY, "ID_REPLAY", 0},
    {ID_MOVIE1, "ID_MOVIE1", 1},
    {ID_STAGE1, "ID_STAGE1", 0},
    {ID_MOVIE2, "ID_MOVIE2", 2},
    {ID_STAGE2, "ID_STAGE2", 0},
    {ID_MOVIE3, "ID_MOVIE3", 3},
    {ID_STAGE3, "ID_STAGE3", kCommandParam, {0, 2, "a course"}},
    {ID_ANIMATION, "ID_ANIMATION", kCommandParam, {0, 1, "a walk"}},
    {ID_MOVIE4, "ID_MOVIE4", 4},
    {ID_SCORE_ACCOUNT4, "ID_SCORE_ACCOUNT4", 4},
    {ID_SESSION_ACCOUNT4, "ID_SESSION_ACCOUNT4", kCommandParam, {3, 6, "a course"}},
    {ID_STAGE4, "ID_STAGE4", kCommandParam, {3, 6, "a course"}},
    {ID_SCORE_ACCOUNT5, "ID_SCORE_ACCOUNT5", 5},
    {ID_SESSION_ACCOUNT5, "ID_SESSION_ACCOUNT5", kCommandParam, {7, 10, "a course"}},
    {ID_STAGE5, "ID_STAGE5", kCommandParam, {7, 10, "a course"}},
    {ID_ENDING, "ID_ENDING", kCommandParam},
    {ID_MOVIE5, "ID_MOVIE5", 5},
};

}  // namespace

std::string SceneIdName(uint32_t id) {
    for (const NamedId& n : kSceneIds) {
        if (n.id == id) return n.name;
    }
    char text[16];
    // The longest result, "0x" with eight digits and the terminator, takes 11 of the 16
    // characters.
    std::snprintf(text, sizeof text, "0x%X", id);
    return text;
}

uint32_t SceneIdFromName(const std::string& name) {
    for (const NamedId& n : kSceneIds) {
        if (name == n.name) return n.id;
    }
    return 0;
}

// ID_MOVIE3 gives 3 whatever the command brings, while ID_STAGE4 with 5 gives 5. The range is not
// checked here.
int EnterParameter(uint32_t id, int commandParam) {
    for (const NamedId& n : kSceneIds) {
        if (n.id == id) return n.param == kCommandParam ? commandParam : n.param;
    }
    return commandParam;
}

SceneParamRange CommandParamRange(uint32_t id) {
    for (const NamedId& n : kSceneIds) {
        if (n.id == id) return n.range;
    }
    return {};
}

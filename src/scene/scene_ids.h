#pragma once

#include <cstdint>
#include <string>

// Scene identifiers: window commands of 0x8000 and up that ask the main window for a scene.
constexpr uint32_t ID_QUIT = 0x8000;
constexpr uint32_t ID_OPENING = 0x8064;
constexpr uint32_t ID_TITLE = 0x8096;
constexpr uint32_t ID_USER_SELECT = 0x80C8;
constexpr uint32_t ID_USER_ENTRY = 0x80D2;
constexpr uint32_t ID_USER_DELETE = 0x80DC;
constexpr uint32_t ID_SCENE_SELECT = 0x812C;
constexpr uint32_t ID_REPLAY = 0x8136;
constexpr uint32_t ID_MOVIE1 = 0x815E;
constexpr uint32_t ID_STAGE1 = 0x8168;
constexpr uint32_t ID_MOVIE2 = 0x8190;
constexpr uint32_t ID_STAGE2 = 0x819A;
constexpr uint32_t ID_MOVIE3 = 0x81F4;
constexpr uint32_t ID_STAGE3 = 0x81FE;
constexpr uint32_t ID_ANIMATION = 0x8208;
constexpr uint32_t ID_MOVIE4 = 0x8262;
constexpr uint32_t ID_SCORE_ACCOUNT4 = 0x826C;
constexpr uint32_t ID_SESSION_ACCOUNT4 = 0x8276;
constexpr uint32_t ID_STAGE4 = 0x8280;
constexpr uint32_t ID_SCORE_ACCOUNT5 = 0x82BC;
constexpr uint32_t ID_SESSION_ACCOUNT5 = 0x82C6;
constexpr uint32_t ID_STAGE5 = 0x82D0;
constexpr uint32_t ID_ENDING = 0x8320;
constexpr uint32_t ID_MOVIE5 = 0x8352;

constexpr uint32_t kFirstSceneCommand = 0x8000;

// "ID_TITLE" for ID_TITLE; "0x8065" style for identifiers outside the table.
std::string SceneIdName(uint32_t id);
// The identifier of a name of the table, or 0.
uint32_t SceneIdFromName(const std::string& name);
// The parameter Enter receives for a command: the liaison's movie number, the score account's
// stage, 0 for screens that take none, else the command's own parameter.
int EnterParameter(uint32_t id, int commandParam);

// The parameters a scene's Enter makes sense of when a command brings them (the courses of its
// stage, the user slots, the walks between courses): first to last, and what they are. A scene
// that takes none has 0 to 0 and no noun.
struct SceneParamRange {
    int first = 0;
    int last = 0;
    const char* noun = nullptr;
};
SceneParamRange CommandParamRange(uint32_t id);

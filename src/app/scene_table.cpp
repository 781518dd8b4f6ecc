#include "app/scene_table.h"

#include "front/hub/scene.h"
#include "front/replay/scene.h"
#include "front/title/scene.h"
#include "front/users/delete_scene.h"
#include "front/users/entry_scene.h"
#include "front/users/select_scene.h"
#include "scene/scene_ids.h"
#include "stages/stage1/scene.h"

SceneTable::SceneTable() {
    Add<CTitleScene>({ID_TITLE});
    Add<CSceneSelectScene>({ID_SCENE_SELECT});
    Add<CUserSelectScene>({ID_USER_SELECT});
    Add<CUserEntryScene>({ID_USER_ENTRY});
    Add<CUserDeleteScene>({ID_USER_DELETE});
    Add<CReplayScene>({ID_REPLAY});
    Add<CStage1Scene>({ID_STAGE1});
}

SceneTable::~SceneTable() {
    byId.clear();
    while (!scenes.empty()) scenes.pop_back();
}

template <typename Scene>
void SceneTable::Add(std::initializer_list<uint32_t> ids) {
    scenes.push_back(std::make_unique<Scene>());
    for (uint32_t id : ids) byId[id] = scenes.back().get();
}

uint32_t SceneTable::StandInFor(uint32_t id) {
    switch (id) {
        case ID_QUIT:
        case ID_SCENE_SELECT:
            return 0;
        case ID_OPENING:
            return ID_TITLE;
        case ID_MOVIE1:
            return ID_STAGE1;
        case ID_MOVIE2:
            return ID_STAGE2;
        case ID_MOVIE3:
            return ID_STAGE3;
        case ID_MOVIE4:
            return ID_SCORE_ACCOUNT4;
        default:
            // ID_MOVIE5, the ending movie, returns to the hub too; unknown identifiers go nowhere.
            return IsSceneId(id) ? ID_SCENE_SELECT : 0;
    }
}

CScene* SceneTable::SceneFor(uint32_t id) const {
    auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

/*
 * Creates the scene objects up front and maps scene identifiers to them. The constructor is the
 * whole registry: each Add makes one object and files it under its identifiers, and SceneFor only
 * looks up, so entering a scene again reuses the same object.
 */
#include "app/scene_table.h"

#include "front/accounts/score_account_scene.h"
#include "front/accounts/session_account_scene.h"
#include "front/hub/scene.h"
#include "front/interludes/animation_scene.h"
#include "front/interludes/ending_scene.h"
#include "front/interludes/liaison_scene.h"
#include "front/replay/scene.h"
#include "front/title/scene.h"
#include "front/users/delete_scene.h"
#include "front/users/entry_scene.h"
#include "front/users/select_scene.h"
#include "scene/scene_ids.h"
#include "stages/course/scene.h"
#include "stages/stage1/scene.h"
#include "stages/stage2/scene.h"

SceneTable::SceneTable() {
    Add<CTitleScene>({ID_TITLE});
    Add<CSceneSelectScene>({ID_SCENE_SELECT});
    Add<CUserSelectScene>({ID_USER_SELECT});
    Add<CUserEntryScene>({ID_USER_ENTRY});
    Add<CUserDeleteScene>({ID_USER_DELETE});
    Add<CReplayScene>({ID_REPLAY});
    Add<CStage1Scene>({ID_STAGE1});
    Add<CStage2Scene>({ID_STAGE2});
    Add<CPartnerStageScene>({ID_STAGE3, ID_STAGE4, ID_STAGE5});
    Add<CScoreAccountScene>({ID_SCORE_ACCOUNT4, ID_SCORE_ACCOUNT5});
    Add<CSessionAccountScene>({ID_SESSION_ACCOUNT4, ID_SESSION_ACCOUNT5});
    Add<CLiaisonScene>({ID_OPENING, ID_MOVIE1, ID_MOVIE2, ID_MOVIE3, ID_MOVIE4, ID_MOVIE5});
    Add<CEndingScene>({ID_ENDING});
    Add<CAnimationScene>({ID_ANIMATION});
}

SceneTable::~SceneTable() {
    // The map holds plain pointers into scenes, so it is emptied before the objects go. Popping
    // from the back fixes the reverse order, which the vector's own destructor does not promise.
    byId.clear();
    while (!scenes.empty()) scenes.pop_back();
}

template <typename Scene>
void SceneTable::Add(std::initializer_list<uint32_t> ids) {
    scenes.push_back(std::make_unique<Scene>());
    // Identifiers listed together share one object and therefore its fields.
    for (uint32_t id : ids) byId[id] = scenes.back().get();
}

CScene* SceneTable::SceneFor(uint32_t id) const {
    auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

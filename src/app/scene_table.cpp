#include "app/scene_table.h"

#include "scene/scene_ids.h"
#include "stages/stage1/scene.h"

SceneTable::SceneTable() {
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

CScene* SceneTable::SceneFor(uint32_t id) const {
    auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

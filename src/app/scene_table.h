#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CScene;

// One object of every scene class, made with the application and destroyed with it (in reverse
// order), and the identifiers each one enters for. The only file that names the scenes.
class SceneTable {
  public:
    SceneTable();
    ~SceneTable();
    SceneTable(const SceneTable&) = delete;
    SceneTable& operator=(const SceneTable&) = delete;

    // The scene an identifier enters; null for ID_QUIT and identifiers with no scene yet.
    CScene* SceneFor(uint32_t id) const;
    // Where an identifier whose scene is not built yet goes on to: the hub; 0 for ID_QUIT, the
    // hub itself and unknown identifiers.
    static uint32_t StandInFor(uint32_t id);

  private:
    template <typename Scene>
    void Add(std::initializer_list<uint32_t> ids);

    std::vector<std::unique_ptr<CScene>> scenes;
    std::map<uint32_t, CScene*> byId;
};

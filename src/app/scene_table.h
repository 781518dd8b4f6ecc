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

    // The scene an identifier enters; null for ID_QUIT and identifiers outside the table.
    CScene* SceneFor(uint32_t id) const;

  private:
    template <typename Scene>
    void Add(std::initializer_list<uint32_t> ids);

    std::vector<std::unique_ptr<CScene>> scenes;
    std::map<uint32_t, CScene*> byId;
};

#pragma once

#include <cstdint>
#include <string>

// One child's record: a name, the highest stage passed (0..5) and the best points per stage.
class CUserInfo {
  public:
    CUserInfo() { Clear(); }

    void Clear();
    int IsEmpty() const;
    int SetPoint(int index, int value);
    int GetPoint(int index) const;
    int RaisePoint(int index, int value);
    int SetScene(int value);
    int GetScene() const { return m_scene; }
    int RaiseScene(int value);
    int64_t TotalPoints() const;

    std::string m_name;
    int m_scene = 0;
    int m_points[5] = {};
    // Which of the children the slot has held (0 in profiles older than the count); it tells a
    // child's history lines from those of the slot's earlier children, so Clear keeps it.
    int m_record = 0;
};

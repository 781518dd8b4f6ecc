#include "profile/user_info.h"

#include <numeric>

namespace {
constexpr unsigned kLastPointIndex = 4;
constexpr unsigned kLastScene = 5;
}  // namespace

void CUserInfo::Clear() {
    m_name.clear();
    m_scene = 0;
    for (int& points : m_points) points = 0;
}

int CUserInfo::IsEmpty() const {
    return m_name.empty() && m_scene == 0;
}

// Indices and stages are checked as unsigned, so negative ones are refused too.
int CUserInfo::SetPoint(int index, int value) {
    if (static_cast<unsigned>(index) > kLastPointIndex) return 0;
    m_points[index] = value;
    return 1;
}

int CUserInfo::GetPoint(int index) const {
    return static_cast<unsigned>(index) > kLastPointIndex ? 0 : m_points[index];
}

int CUserInfo::RaisePoint(int index, int value) {
    if (GetPoint(index) >= value) return 0;
    return SetPoint(index, value);
}

int CUserInfo::SetScene(int value) {
    if (static_cast<unsigned>(value) > kLastScene) return 0;
    m_scene = value;
    return 1;
}

int CUserInfo::RaiseScene(int value) {
    if (static_cast<unsigned>(m_scene) >= static_cast<unsigned>(value)) return 0;
    return SetScene(value);
}

// In 64 bits: five points of any int sum without overflow.
int64_t CUserInfo::TotalPoints() const {
    return std::accumulate(m_points, m_points + 5, int64_t{0});
}

/*
 * Builds, compares, validates and clears the path, show flag and rectangle of a movie.
 */
#include "media/movie_clip.h"

CMovieClip::CMovieClip(const std::string& path, int showOnCreate, const platform::Rect* rect)
    : m_path(path), m_showOnCreate(showOnCreate) {
    if (rect != nullptr) m_rect = *rect;
}

bool CMovieClip::operator==(const CMovieClip& other) const {
    return m_path == other.m_path && m_showOnCreate == other.m_showOnCreate &&
           m_rect == other.m_rect;
}

bool CMovieClip::IsValid() const {
    return !m_path.empty() && !m_rect.IsEmpty();
}

void CMovieClip::Clear() {
    // m_showOnCreate keeps its value; the emptied path alone makes IsValid false.
    m_path.clear();
    m_rect = platform::Rect{};
}

#pragma once

#include <string>

#include "platform/geometry.h"

// What a movie window plays and where: the file, whether it shows at once, and its rectangle
// in the view.
class CMovieClip {
  public:
    CMovieClip() = default;
    // The rectangle is taken only when one is given.
    CMovieClip(const std::string& path, int showOnCreate, const platform::Rect* rect);
    virtual ~CMovieClip() = default;
    CMovieClip(const CMovieClip&) = default;
    CMovieClip& operator=(const CMovieClip&) = default;

    bool operator==(const CMovieClip& other) const;
    bool operator!=(const CMovieClip& other) const { return !(*this == other); }

    // A path and a rectangle with some area.
    bool IsValid() const;
    void Clear();

    std::string m_path;
    int m_showOnCreate = 1;
    platform::Rect m_rect;
};

/*
 * Test doubles for the two listeners of the image code: they append what they are told to public
 * vectors, in order of arrival, for a test to read afterwards.
 */
#pragma once

#include <optional>
#include <vector>

#include "image/sprite.h"
#include "image/sprite_list.h"

// Records every notice a sprite sends.
struct RecordingWatcher : CSpriteWatcher {
    struct Event {
        CSprite* sprite;
        unsigned changes;
        std::optional<platform::Rect> oldRect;
        std::optional<platform::Rect> newRect;
    };
    void OnSpriteChanged(CSprite* sprite, unsigned changes, const platform::Rect* oldRect,
                         const platform::Rect* newRect) override {
        // Both rectangles start unset and are filled from non-null pointers, so a test can tell a
        // missing rectangle from an empty one.
        Event e{sprite, changes, std::nullopt, std::nullopt};
        if (oldRect) e.oldRect = *oldRect;
        if (newRect) e.newRect = *newRect;
        events.push_back(e);
    }
    std::vector<Event> events;
};

// Collects the dirty rectangles a sprite list sends.
struct RecordingSink : DirtyRectSink {
    void AddDirtyRect(const platform::Rect& rect) override { rects.push_back(rect); }
    std::vector<platform::Rect> rects;
};

#pragma once

// Pictures made in memory for the stage-1 pieces: one column of cells, named after the data
// file they stand for, owned by the shelf.

#include <memory>
#include <string>
#include <vector>

#include "image/phased_sprite.h"
#include "stages/stage1/pools.h"

struct SpriteShelf {
    stage1::SpriteMaker Maker() {
        return [this](const char* picture, int cells) {
            auto sprite = std::make_unique<CPhasedSprite>();
            sprite->Create(4, 2 * cells);
            sprite->SetColumnCount(1);
            sprite->SetRowCount(cells);
            sprite->SetPhaseCount(cells);
            names.emplace_back(picture);
            sprites.push_back(std::move(sprite));
            return sprites.back().get();
        };
    }
    // The picture a sprite was made from.
    std::string NameOf(const CSprite* sprite) const {
        for (size_t i = 0; i < sprites.size(); ++i) {
            if (sprites[i].get() == sprite) return names[i];
        }
        return "";
    }

    std::vector<std::unique_ptr<CPhasedSprite>> sprites;
    std::vector<std::string> names;
};

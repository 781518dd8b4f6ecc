#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/geometry.h"

namespace platform {

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

// A child layer above the view (a name label, the name field, a movie): straight-alpha
// 0xAARRGGBB pixels covering rect, rows top first.
class Layer {
  public:
    Rect rect;
    bool visible = true;
    bool opaque = false;           // every pixel's alpha is 255: what lies below never shows
    std::vector<uint32_t> pixels;  // rect.Width() * rect.Height()
};

// The 640 x 480 picture the player sees: the view's 8-bit pixels shown through the palette,
// with the child layers on top. Both backends show it; the headless one saves it as PNG.
class Screen {
  public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    Screen();

    // The palette the view's pixels are shown through from now on.
    void SetPalette(const Rgb* entries, int count);
    // Copies area r of an 8-bit picture stored bottom row first (stride bytes a row) to the same
    // place of the screen.
    void PresentIndexed(const uint8_t* pixels, int stride, int width, int height, Rect r);
    void FillBlack();
    // Called after each picture is presented while set; empty to stop.
    void SetPresentedHook(std::function<void()> hook) { presented_ = std::move(hook); }

    Layer* CreateLayer(Rect rect);
    void DestroyLayer(Layer* layer);
    // Call after changing a layer's pixels, rectangle or visibility.
    void LayerChanged(Layer* layer, Rect oldRect);
    // Call after changing only the pixels of a layer inside area (screen coordinates).
    void LayerAreaChanged(Layer* layer, Rect area);

    // The composed picture, 0x00RRGGBB, rows top first.
    const uint32_t* Frame() const { return composed_.data(); }
    // The areas changed since the last call, apart from each other; none when nothing changed.
    std::vector<Rect> TakeChangedAreas();
    bool SavePng(const std::string& path) const;

  private:
    using LayerList = std::list<std::unique_ptr<Layer>>;

    // Copies the view to the composed picture over r, then the layers on top.
    void Recompose(Rect r);
    // Only the layers from first on: the composed picture holds what lies below them over r.
    void ComposeLayers(Rect r, LayerList::const_iterator first);
    // The highest visible opaque layer that covers all of r, below which nothing shows; end()
    // when there is none.
    LayerList::const_iterator TopCover(Rect r) const;
    void ComposeLayers(Rect r) { ComposeLayers(r, layers_.begin()); }
    void MarkChanged(Rect r);

    // A few separate areas are sent apart; beyond this many, their bounding box.
    static constexpr size_t kMostChangedAreas = 16;

    Rgb palette_[256];
    uint32_t packed_[256] = {};  // palette_ as 0x00RRGGBB
    // The palette index of each view pixel, so that a present converts only what changed. A row
    // is trusted once presented whole through today's palette: its colours are packed_[indices_].
    // Other rows show the colours view_ keeps for them (a palette before, or black).
    std::vector<uint32_t> view_;
    std::vector<uint8_t> indices_;
    std::vector<bool> rowTrusted_;
    std::vector<uint32_t> composed_;  // the view with the layers on top
    LayerList layers_;                // bottom first
    std::vector<Rect> changed_;
    std::function<void()> presented_;
};

}  // namespace platform

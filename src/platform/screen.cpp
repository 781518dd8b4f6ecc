/*
 * Keeps the view's pixels and, apart from them, the composed picture with the layers blended on
 * top. Presenting, filling and layer changes each update the composed picture and note the area
 * through MarkChanged, until TakeChangedAreas hands the areas over and empties the list. A row's
 * view colours come from its indices and the palette while the row is trusted, and from view_
 * otherwise; code that reads or writes the view must heed that flag.
 */
#include "platform/screen.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <utility>

#include "platform/differing_span.h"

namespace platform {

namespace {

uint32_t Pack(const Rgb& c) {
    return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
}

const Rect kScreenRect{0, 0, Screen::kWidth, Screen::kHeight};

// Straight-alpha "over" of one layer pixel onto an opaque one.
uint32_t Blend(uint32_t under, uint32_t over) {
    // Adding 127 rounds to the nearest: 20 over 10 at alpha 200 is 4550 / 255 = 17.8, and (4550 +
    // 127) / 255 gives 18. The result's top byte is 0, as the composed picture wants.
    uint32_t a = over >> 24;
    if (a == 255) return over & 0xFFFFFF;
    if (a == 0) return under;
    auto channel = [&](int shift) {
        uint32_t u = (under >> shift) & 0xFF;
        uint32_t o = (over >> shift) & 0xFF;
        return ((o * a + u * (255 - a) + 127) / 255) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

// Four pixels a step in the compiler's vector registers: a movie's rows are copied whole.
using Pixels = uint32_t __attribute__((vector_size(16)));

// Solid layer pixels into the composed picture, their alpha dropped.
void CopyOpaque(const uint32_t* from, uint32_t* to, int count) {
    // Ten pixels go as two steps of four, then two singly. The memcpy calls allow rows that do not
    // start on a 16-byte boundary.
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        Pixels four;
        std::memcpy(&four, from + x, sizeof four);
        four &= 0xFFFFFF;
        std::memcpy(to + x, &four, sizeof four);
    }
    for (; x < count; ++x) to[x] = from[x] & 0xFFFFFF;
}

}  // namespace

Screen::Screen()
    : view_(kWidth * kHeight, 0),
      indices_(kWidth * kHeight, 0),
      rowTrusted_(kHeight, false),
      composed_(kWidth * kHeight, 0) {
    // With a count of 0 the null pointer is never read and every entry becomes black.
    SetPalette(nullptr, 0);
}

// Entries from count on become black. The composed picture stays as it is: new colours show only
// with the next present or recompose.
void Screen::SetPalette(const Rgb* entries, int count) {
    bool changed = false;
    Rgb old[256];
    std::copy(std::begin(palette_), std::end(palette_), old);
    for (int i = 0; i < 256; ++i) {
        palette_[i] = i < count ? entries[i] : Rgb{};
        const uint32_t packed = Pack(palette_[i]);
        changed |= packed != packed_[i];
        packed_[i] = packed;
    }
    if (!changed) return;
    // The view keeps its old colours until presented again: rows shown through the palette
    // before keep them in view_ from now on.
    for (int y = 0; y < kHeight; ++y) {
        // An untrusted row already has its colours in view_, perhaps from a still older palette;
        // its indices would give wrong ones.
        if (!rowTrusted_[y]) continue;
        const size_t row = static_cast<size_t>(y) * kWidth;
        for (int x = 0; x < kWidth; ++x) view_[row + x] = Pack(old[indices_[row + x]]);
    }
    // Equal indices no longer mean equal colours, so the next present must convert these rows
    // without comparing.
    rowTrusted_.assign(kHeight, false);
}

void Screen::PresentIndexed(const uint8_t* pixels, int stride, int width, int height, Rect r) {
    r = r.Intersection(Rect{0, 0, width, height}).Intersection(kScreenRect);
    if (r.IsEmpty() || pixels == nullptr) return;
    // A sprite's area is mostly what it was: only the pixels whose index changed are converted,
    // straight into both pictures, and only their bounding box counts as changed. Under a solid
    // layer (a playing movie) nothing is seen: the view alone is kept.
    const bool hidden = TopCover(r) != layers_.cend();
    Rect changed;
    for (int y = r.top; y < r.bottom; ++y) {
        // The picture is stored bottom row first: with a height of 480, screen row 0 is read from
        // stored row 479.
        const uint8_t* src = pixels + static_cast<size_t>(height - 1 - y) * stride;
        uint8_t* indices = &indices_[static_cast<size_t>(y) * kWidth];
        int first = r.left, last = r.right - 1;
        if (rowTrusted_[y]) {
            if (!DifferingSpan(src + r.left, indices + r.left, r.Width(), &first, &last)) continue;
            first += r.left;
            // A row presented at full width is converted whole, so all its indices hold for
            // today's palette. A narrower present leaves the row untrusted, since its other pixels
            // may show older colours.
            last += r.left;
        } else if (r.left == 0 && r.right == kWidth) {
            rowTrusted_[y] = true;
        }
        uint32_t* composed = &composed_[static_cast<size_t>(y) * kWidth];
        if (!rowTrusted_[y]) {
            uint32_t* view = &view_[static_cast<size_t>(y) * kWidth];
            for (int x = first; x <= last; ++x) view[x] = packed_[src[x]];
        }
        if (!hidden) {
            for (int x = first; x <= last; ++x) composed[x] = packed_[src[x]];
        }
        std::memcpy(indices + first, src + first, static_cast<size_t>(last - first + 1));
        changed = changed.Union(Rect{first, y, last + 1, y + 1});
    }
    // When no index differed, or a solid layer hides the area, nothing is marked and the hook is
    // not called.
    if (changed.IsEmpty() || hidden) return;
    // Where a layer lies the composed picture had it blended in: made again from the view there.
    const bool underALayer = std::any_of(layers_.begin(), layers_.end(), [&](const auto& layer) {
        return layer->visible && !layer->rect.Intersection(changed).IsEmpty();
    });
    // Recompose marks the area itself, so only the other branch has to.
    if (underALayer) {
        Recompose(changed);
    } else {
        MarkChanged(changed);
    }
    if (presented_) presented_();
}

// The indices stay, but untrusted: the black comes from view_, whatever colour the palette has at
// those indices.
void Screen::FillBlack() {
    std::fill(view_.begin(), view_.end(), 0);
    rowTrusted_.assign(kHeight, false);
    Recompose(kScreenRect);
}

// The layer starts fully transparent and on top of the others. The screen owns it, and the pointer
// stays good until DestroyLayer, however many layers come and go.
Layer* Screen::CreateLayer(Rect rect) {
    auto layer = std::make_unique<Layer>();
    layer->rect = rect;
    layer->pixels.assign(
        static_cast<size_t>(std::max(0, rect.Width())) * std::max(0, rect.Height()), 0);
    Layer* raw = layer.get();
    layers_.push_back(std::move(layer));
    Recompose(rect);
    return raw;
}

void Screen::DestroyLayer(Layer* layer) {
    for (auto it = layers_.begin(); it != layers_.end(); ++it) {
        if (it->get() == layer) {
            // The rectangle is copied first because erasing frees the layer. An unknown pointer
            // changes nothing.
            Rect area = layer->rect;
            layers_.erase(it);
            Recompose(area);
            return;
        }
    }
}

// Covers the old place too, or a moved or shrunk layer would leave its image behind there.
void Screen::LayerChanged(Layer* layer, Rect oldRect) {
    Recompose(oldRect.Union(layer->rect));
}

void Screen::LayerAreaChanged(Layer* layer, Rect area) {
    Recompose(area.Intersection(layer->rect));
}

std::vector<Rect> Screen::TakeChangedAreas() {
    return std::exchange(changed_, {});
}

void Screen::MarkChanged(Rect r) {
    // Overlapping areas become one, so that no pixel is sent twice.
    for (auto it = changed_.begin(); it != changed_.end();) {
        if (it->Intersection(r).IsEmpty()) {
            ++it;
            continue;
        }
        r = r.Union(*it);
        changed_.erase(it);
        // The grown box may now touch areas already passed, so the search starts over. Say x 0-10,
        // y 0-10 was passed by r at x 20-25, y 5-25; joined with x 5-30, y 20-30, r becomes x
        // 5-30, y 5-30 and overlaps it.
        it = changed_.begin();
    }
    changed_.push_back(r);
    if (changed_.size() > kMostChangedAreas) {
        Rect all;
        for (const Rect& area : changed_) all = all.Union(area);
        changed_.assign(1, all);
    }
}

void Screen::Recompose(Rect r) {
    r = r.Intersection(kScreenRect);
    if (r.IsEmpty()) return;
    const auto cover = TopCover(r);
    // Under a covering solid layer the view need not be copied, as the layer overwrites every
    // pixel of r.
    if (cover == layers_.cend()) {
        for (int y = r.top; y < r.bottom; ++y) {
            const size_t row = static_cast<size_t>(y) * kWidth;
            if (rowTrusted_[y]) {
                for (int x = r.left; x < r.right; ++x)
                    composed_[row + x] = packed_[indices_[row + x]];
            } else {
                std::copy(&view_[row + r.left], &view_[row + r.right], &composed_[row + r.left]);
            }
        }
    }
    const auto first = cover == layers_.cend() ? layers_.cbegin() : cover;
    ComposeLayers(r, first);
}

Screen::LayerList::const_iterator Screen::TopCover(Rect r) const {
    for (auto it = layers_.crbegin(); it != layers_.crend(); ++it) {
        const Layer& layer = **it;
        // The search runs from the top down. A reverse iterator's base() lies one past its
        // element, hence the prev.
        if (layer.visible && layer.opaque && layer.rect.Intersection(r) == r)
            return std::prev(it.base());
    }
    return layers_.cend();
}

// r must already lie within the screen, as Recompose makes sure; rows are addressed without a
// further check. A layer's pixels must match its rectangle, whose width is the row length.
void Screen::ComposeLayers(Rect r, LayerList::const_iterator first) {
    for (auto it = first; it != layers_.cend(); ++it) {
        const Layer& layer = **it;
        if (!layer.visible) continue;
        Rect part = layer.rect.Intersection(r);
        if (part.IsEmpty()) continue;
        int lw = layer.rect.Width();
        for (int y = part.top; y < part.bottom; ++y) {
            const uint32_t* src = &layer.pixels[static_cast<size_t>(y - layer.rect.top) * lw];
            uint32_t* dst = &composed_[static_cast<size_t>(y) * kWidth];
            if (layer.opaque) {
                CopyOpaque(src + (part.left - layer.rect.left), dst + part.left, part.Width());
            } else {
                for (int x = part.left; x < part.right; ++x)
                    dst[x] = Blend(dst[x], src[x - layer.rect.left]);
            }
        }
    }
    MarkChanged(r);
}

bool Screen::SavePng(const std::string& path) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kWidth;
    image.height = kHeight;
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(static_cast<size_t>(kWidth) * kHeight * 3);
    for (size_t i = 0; i < composed_.size(); ++i) {
        rgb[i * 3] = static_cast<uint8_t>(composed_[i] >> 16);
        rgb[i * 3 + 1] = static_cast<uint8_t>(composed_[i] >> 8);
        rgb[i * 3 + 2] = static_cast<uint8_t>(composed_[i]);
    }
    return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), kWidth * 3, nullptr) != 0;
}

}  // namespace platform

#include "platform/screen.h"

#include <png.h>

#include <cstdio>
#include <utility>

namespace platform {

namespace {

uint32_t Pack(const Rgb& c) {
    return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
}

const Rect kScreenRect{0, 0, Screen::kWidth, Screen::kHeight};

// Straight-alpha "over" of one layer pixel onto an opaque one.
uint32_t Blend(uint32_t under, uint32_t over) {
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

}  // namespace

Screen::Screen() : view_(kWidth * kHeight, 0), composed_(kWidth * kHeight, 0) {
    SetPalette(nullptr, 0);
}

void Screen::SetPalette(const Rgb* entries, int count) {
    for (int i = 0; i < 256; ++i) {
        palette_[i] = i < count ? entries[i] : Rgb{};
        packed_[i] = Pack(palette_[i]);
    }
}

void Screen::PresentIndexed(const uint8_t* pixels, int stride, int width, int height, Rect r) {
    r = r.Intersection(Rect{0, 0, width, height}).Intersection(kScreenRect);
    if (r.IsEmpty() || pixels == nullptr) return;
    // Straight into both pictures: the layers are then blended where they lie, and nowhere else
    // is the view copied again.
    for (int y = r.top; y < r.bottom; ++y) {
        const uint8_t* src = pixels + static_cast<size_t>(height - 1 - y) * stride;
        uint32_t* view = &view_[static_cast<size_t>(y) * kWidth];
        uint32_t* composed = &composed_[static_cast<size_t>(y) * kWidth];
        for (int x = r.left; x < r.right; ++x) view[x] = composed[x] = packed_[src[x]];
    }
    ComposeLayers(r);
    if (presented_) presented_();
}

void Screen::FillBlack() {
    std::fill(view_.begin(), view_.end(), 0);
    Recompose(kScreenRect);
}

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
            Rect area = layer->rect;
            layers_.erase(it);
            Recompose(area);
            return;
        }
    }
}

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
    for (int y = r.top; y < r.bottom; ++y) {
        std::copy(&view_[y * kWidth + r.left], &view_[y * kWidth + r.right],
                  &composed_[y * kWidth + r.left]);
    }
    ComposeLayers(r);
}

void Screen::ComposeLayers(Rect r) {
    for (const auto& layer : layers_) {
        if (!layer->visible) continue;
        Rect part = layer->rect.Intersection(r);
        if (part.IsEmpty()) continue;
        int lw = layer->rect.Width();
        for (int y = part.top; y < part.bottom; ++y) {
            const uint32_t* src = &layer->pixels[static_cast<size_t>(y - layer->rect.top) * lw];
            uint32_t* dst = &composed_[static_cast<size_t>(y) * kWidth];
            for (int x = part.left; x < part.right; ++x) {
                dst[x] = Blend(dst[x], src[x - layer->rect.left]);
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

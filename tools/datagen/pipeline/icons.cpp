#include "pipeline/icons.h"

#include <png.h>

#include <filesystem>
#include <vector>

#include "cast/cast.h"
#include "kit/palette.h"

namespace datagen {

namespace {

namespace fs = std::filesystem;

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Lumo filling the square: his standard box is 100 px, his body 8 px above its middle.
kit::Canvas DrawnLumo(int size) {
    kit::Canvas canvas(size, size);
    kit::Surface surface = canvas.View();
    cast::Pose pose;
    pose.scale = size / 104.0f;
    pose.centre = {size / 2.0f, size / 2.0f + 6 * pose.scale};
    pose.facing = 0;
    pose.mood = cast::Mood::Excited;
    pose.mouth = 0.4f;
    cast::DrawLumo(surface, pose);
    return canvas;
}

// At 16 and 24 px the drawn Lumo turns to mud, so these sizes are laid out pixel by pixel: his
// round body with a one-pixel outline and a shaded crescent, two eyes, the yellow mouth and the
// sprout, each feature on whole pixels. The right eye mirrors the left.
struct PixelFace {
    int size;
    float cx, cy, r;  // the body circle, tested at pixel centres
    kit::Box eye, pupil;
    kit::Box mouth[2];
    int sprout[4][2];
};

constexpr PixelFace kPixelFaces[] = {
    {16,
     8.0f,
     9.0f,
     7.0f,
     {4, 6, 6, 9},
     {5, 7, 6, 9},
     {{6, 11, 10, 12}, {7, 12, 9, 13}},
     {{8, 1}, {9, 1}, {9, 0}, {10, 0}}},
    {24,
     12.0f,
     13.0f,
     10.6f,
     {6, 8, 9, 12},
     {7, 9, 9, 12},
     {{8, 16, 16, 18}, {10, 18, 14, 19}},
     {{12, 2}, {12, 1}, {13, 0}, {14, 0}}},
};

bool Inside(kit::Box b, int x, int y) {
    return x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1;
}

kit::Canvas PixelLumo(const PixelFace& f) {
    using kit::Hue;
    using kit::Shade;
    kit::Canvas canvas(f.size, f.size);
    kit::Surface s = canvas.View();
    auto body = [&f](int x, int y, float dx = 0, float dy = 0) {
        float ox = x + 0.5f - f.cx - dx, oy = y + 0.5f - f.cy - dy;
        return ox * ox + oy * oy <= f.r * f.r;
    };
    for (int y = 0; y < f.size; ++y) {
        for (int x = 0; x < f.size; ++x) {
            if (!body(x, y)) continue;
            bool edge = !body(x - 1, y) || !body(x + 1, y) || !body(x, y - 1) || !body(x, y + 1);
            bool shadow = !body(x, y, -f.r * 0.3f, -f.r * 0.3f);
            int mx = f.size - 1 - x;  // the mirrored column, for the right eye
            uint8_t c = Shade(Hue::Sky, shadow ? 6 : 9);
            if (Inside(f.eye, x, y) || Inside(f.eye, mx, y)) c = kit::kWhite;
            if (Inside(f.pupil, x, y) || Inside(f.pupil, mx, y)) c = kit::kInk;
            if (Inside(f.mouth[0], x, y) || Inside(f.mouth[1], x, y)) c = Shade(Hue::Yellow, 10);
            s.Set(x, y, edge ? kit::kInk : c);
        }
    }
    for (const auto& p : f.sprout) s.Set(p[0], p[1], Shade(Hue::Green, 7));
    return canvas;
}

std::vector<uint8_t> LumoIcon(int size) {
    const PixelFace* face = nullptr;
    for (const PixelFace& f : kPixelFaces) {
        if (f.size == size) face = &f;
    }
    const kit::Canvas canvas = face ? PixelLumo(*face) : DrawnLumo(size);
    std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4, 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const uint8_t index = canvas.Get(x, y);
            if (index == kit::kKey) continue;
            const kit::Rgb c = kit::ColorOf(index);
            uint8_t* p = &rgba[(static_cast<size_t>(y) * size + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = 255;
        }
    }
    return rgba;
}

}  // namespace

bool WriteIcons(const std::string& folder, const std::string& id) {
    for (int size : kSizes) {
        const fs::path dir =
            fs::path(folder) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code error;
        fs::create_directories(dir, error);
        const std::vector<uint8_t> rgba = LumoIcon(size);
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(size);
        image.height = static_cast<png_uint_32>(size);
        image.format = PNG_FORMAT_RGBA;
        const std::string file = (dir / (id + ".png")).string();
        if (!png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), size * 4, nullptr))
            return false;
    }
    return true;
}

}  // namespace datagen

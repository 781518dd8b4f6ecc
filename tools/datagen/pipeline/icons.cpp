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
std::vector<uint8_t> LumoIcon(int size) {
    kit::Canvas canvas(size, size);
    kit::Surface surface = canvas.View();
    cast::Pose pose;
    pose.scale = size / 104.0f;
    pose.centre = {size / 2.0f, size / 2.0f + 6 * pose.scale};
    pose.facing = 0;
    pose.mood = cast::Mood::Excited;
    pose.mouth = 0.4f;
    cast::DrawLumo(surface, pose);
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

/*
 * Runs a movie's script to get its drawer, then draws, dims and encodes one frame after another on
 * a single reused canvas. Pixels stay palette indices throughout, so a fade changes the colour
 * table sent with a frame and not the picture. Failure to open, to encode a frame or to finish
 * ends the work with false.
 */
#include "movies/movie_maker.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "kit/palette.h"
#include "movies/avi_writer.h"
#include "movies/movie_lengths.h"

namespace datagen::movies {
namespace {

constexpr float kFadeSeconds = 0.6f;

// The master palette dimmed towards black by `light` (0 black .. 1 full).
std::array<std::uint32_t, 256> Dimmed(float light) {
    std::array<std::uint32_t, 256> colors{};
    const auto& palette = kit::MasterPalette();
    for (int i = 0; i < 256; ++i) {
        auto scale = [light](std::uint8_t v) {
            // Adding 0.5 rounds to nearest: 255 at half light is 127.5 and becomes 128. `light`
            // must stay within 0 to 1, or a channel could pass 255 and spill into its neighbour
            // when shifted.
            return static_cast<std::uint32_t>(v * light + 0.5f);
        };
        colors[i] = scale(palette[i].r) << 16 | scale(palette[i].g) << 8 | scale(palette[i].b);
    }
    return colors;
}

}  // namespace

FileMaker MovieMaker(int index, MovieScript script, Ends ends) {
    return [index, script = std::move(script), ends](const manifest::Entry&, Bytes* out,
                                                     std::string* error) {
        FrameDrawer draw = script();
        const MovieLength& length = kMovieLengths[index];
        const int frames = MovieFrameCount(index);
        std::unique_ptr<AviWriter> writer =
            AviWriter::Open(length.width, length.height, kMovieFramesPerSecond, error);
        if (!writer) return false;
        kit::Canvas canvas(length.width, length.height, kit::kInk);
        for (int f = 0; f < frames; ++f) {
            MovieClock clock{f, f / float(kMovieFramesPerSecond), float(length.seconds)};
            kit::Surface view = canvas.View();
            // The canvas still holds the previous frame, so it is cleared first.
            view.Fill(kit::kInk);
            draw(view, clock);
            float light = 1.0f;
            if (ends == Ends::FadeInAndOut) {
                // Subtracting one frame time makes the last frame as black as the first: in a 12
                // second movie frame 179 stands at 11.933, and 12 - 11.933 - 0.067 leaves 0. Frame
                // 3, at 0.2 seconds, gets a third of full light.
                light = std::min(
                    {1.0f, clock.seconds / kFadeSeconds,
                     (clock.length - clock.seconds - 1.0f / kMovieFramesPerSecond) / kFadeSeconds});
                light = std::max(0.0f, light);
            }
            auto colors = Dimmed(light);
            if (!writer->WriteFrame({canvas.Pixels().data(), canvas.Width(), colors.data()})) {
                *error = "encoding frame " + std::to_string(f);
                return false;
            }
        }
        if (!writer->Finish(out)) {
            *error = "finishing the movie";
            return false;
        }
        return true;
    };
}

}  // namespace datagen::movies

/*
 * Builds one small file in memory for each fuzz target, mostly through the program's own writers,
 * and stores it in that target's folder. Pixels, colours, samples and settings come from fixed
 * values and formulas. The builders return raw bytes in a std::string, which may hold zeros, so
 * one Write serves text and binary formats alike.
 */
#include "pipeline/fuzz_seeds.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "image/dib.h"
#include "image/scene_palette.h"
#include "movies/avi_writer.h"
#include "music/wav_writer.h"
#include "platform/settings_store.h"
#include "play/score.h"

namespace datagen {

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, such as the chart's \r\n. This form of
// create_directories reports an error by throwing, not through the result.
bool Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out);
}

std::string Picture() {
    CDIB image;
    image.Create(6, 4);  // a row of 6 pads to 8: the stride rule gets exercised
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) *image.PixelAddress(x, y) = static_cast<uint8_t>(x + 6 * y);
    std::ostringstream out;
    image.SaveStream(out);
    return out.str();
}

std::string Palette() {
    std::vector<PaletteEntry> entries(16);
    // The largest values still fit a byte: entry 15 holds 240, 135 and 45.
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i] = PaletteEntry{static_cast<uint8_t>(i * 16), static_cast<uint8_t>(255 - i * 8),
                                  static_cast<uint8_t>(i * 3), 0};
    }
    CScenePalette palette;
    palette.CreatePalette(entries.data(), static_cast<int>(entries.size()));
    std::ostringstream out;
    palette.SaveStream(out);
    return out.str();
}

std::string Sound() {
    std::vector<int16_t> samples(64);
    // A sawtooth rising from 0 to 14000 in steps of 2000, repeated eight times. The file comes to
    // 44 + 128 = 172 bytes.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>((i % 8) * 2000);
    const std::vector<uint8_t> wav = music::EncodeWav(samples);
    return std::string(wav.begin(), wav.end());
}

std::string Chart() {
    CScore chart(125.0);
    chart.AddNoteTail(1, 0);
    chart.AddNoteTail(0, 0);
    chart.AddNoteTail(0, 1);
    chart.AddNoteTail(2, 2);
    // The comment line is added by hand ahead of the writer's text, so the seed has a comment for
    // the parser to meet.
    return "# a comment line\r\n" + chart.WriteText();
}

std::string Profile() {
    platform::SettingsStore store;
    store.SetInt("UsersInfo", "Movie", 1);
    store.SetInt("UsersInfo", "Volume", 4);
    // The name mixes Korean letters with spaces, an equals sign, brackets and a backslash followed
    // by the letter n, not a line break: characters that a settings file's syntax may have to
    // escape.
    store.SetString("UsersInfo\\UserInfo01", "Name", "도도리 = [x]\\n");
    store.SetInt("UsersInfo\\UserInfo01", "Point1", 2500);
    return store.Serialize();
}

// Three pictures of 8 x 6, the last with other colours, as a fade would have.
std::string Movie() {
    auto writer = movies::AviWriter::Open(8, 6, 15, nullptr);
    if (writer == nullptr) return {};
    std::vector<uint8_t> pixels(48);
    std::vector<uint32_t> colors(256);
    for (int k = 0; k < 3; ++k) {
        // The step between pixels grows with each picture, so all three differ; the largest value,
        // 47 * 3 = 141, still fits a byte.
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * (k + 1));
        for (size_t i = 0; i < colors.size(); ++i)
            colors[i] = static_cast<uint32_t>(i * 0x010203u) >> (k == 2 ? 1 : 0);
        if (!writer->WriteFrame({pixels.data(), 8, colors.data()})) return {};
    }
    std::vector<uint8_t> file;
    if (!writer->Finish(&file)) return {};
    return std::string(file.begin(), file.end());
}

}  // namespace

// The seeds are made in this order and the first failed write ends the chain: later ones are not
// even built, while files already written stay.
bool WriteFuzzSeeds(const std::string& folder) {
    const fs::path root(folder);
    return Write(root / "fuzz_bmp" / "small.bmp", Picture()) &&
           Write(root / "fuzz_palette" / "small.pal", Palette()) &&
           Write(root / "fuzz_wav" / "short.wav", Sound()) &&
           Write(root / "fuzz_chart" / "four.bsq", Chart()) &&
           Write(root / "fuzz_ini" / "profile.conf", Profile()) &&
           Write(root / "fuzz_movie" / "three.avi", Movie());
}

}  // namespace datagen

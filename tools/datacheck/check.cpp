// dodoree-data check DIR: reads every file the game needs with the game's own readers and says
// what is missing or wrong: the loudness of every sound, then one line per problem, then a
// summary. Exit 0 only for a whole,
// sound tree.

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "commands.h"
#include "image/dib.h"
#include "manifest/manifest.h"
#include "media/wav_file.h"
#include "platform/system.h"
#include "play/score.h"

namespace {

namespace fs = std::filesystem;
using manifest::Entry;

constexpr int kKeyIndex = 255;

struct Checker {
    std::vector<std::string> problems;
    // The colour table every picture of the tree shares, taken from the first one read.
    bool havePalette = false;
    std::array<uint32_t, 256> palette{};

    void Problem(const Entry& e, const std::string& what) {
        problems.push_back(e.path + ": " + what);
    }

    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    void CheckPalette(const Entry& e, const CDIB& dib) {
        std::array<uint32_t, 256> colors{};
        for (int i = 0; i < 256; ++i) {
            const DibColor& c = dib.ColorTable()[i];
            colors[i] = uint32_t(c.red) << 16 | uint32_t(c.green) << 8 | c.blue;
        }
        if (!havePalette) {
            palette = colors;
            havePalette = true;
            if (std::set<uint32_t>(colors.begin(), colors.end()).size() != 256) {
                Problem(e, "the palette's 256 colours are not all different");
            }
        } else if (colors != palette) {
            Problem(e, "its palette differs from the rest of the tree");
        }
    }

    void CheckPicture(const Entry& e, const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        CDIB dib;
        if (!dib.LoadStream(in)) return Problem(e, "not a readable BMP");
        if (!dib.IsEightBit() || !dib.HasUsablePixels()) return Problem(e, "not an 8-bit picture");
        if (dib.GetWidth() != e.Width() || dib.GetHeight() != e.Height()) {
            Problem(e, "is " + std::to_string(dib.GetWidth()) + " x " +
                           std::to_string(dib.GetHeight()) + ", expected " +
                           std::to_string(e.Width()) + " x " + std::to_string(e.Height()));
            return;
        }
        if (dib.GetHeight() % e.cells != 0) Problem(e, "its height does not divide into its cells");
        if (dib.ColorCount() != 256) Problem(e, "does not carry 256 colours");
        CheckPalette(e, dib);
        bool usesKey = false;
        for (int y = 0; y < dib.GetHeight() && !usesKey; ++y) {
            const uint8_t* row = dib.PixelAddress(0, y);
            for (int x = 0; x < dib.GetWidth(); ++x) usesKey = usesKey || row[x] == kKeyIndex;
        }
        switch (e.transparency) {
            case manifest::Transparency::Opaque:
                if (usesKey) Problem(e, "an opaque picture uses the key colour (index 255)");
                break;
            case manifest::Transparency::TopLeft:
                if (*dib.PixelAddress(0, 0) != kKeyIndex)
                    Problem(e, "its top-left pixel is not the key colour");
                break;
            case manifest::Transparency::Fixed255:
                if (!usesKey) Problem(e, "an overlay without any see-through pixel");
                break;
        }
    }

    void CheckSound(const Entry& e, const std::string& file) {
        std::optional<WavSound> wav = ReadWavFile(file);
        if (!wav) return Problem(e, "not a PCM WAV file");
        if (wav->samples.empty()) Problem(e, "a WAV without samples");
    }

    void CheckChart(const Entry& e, const std::string& file) {
        CScore chart;
        if (!chart.ReadText(Read(file))) return Problem(e, "not a chart");
        if (chart.GetRowCount() == 0) Problem(e, "a chart without rows");
    }

    void CheckMovie(const Entry& e, const std::string& file) {
        std::string head = Read(file).substr(0, 12);
        if (head.size() < 12 || head.compare(0, 4, "RIFF") != 0 ||
            head.compare(8, 4, "AVI ") != 0) {
            Problem(e, "not an AVI file");
        }
    }

    void Check(const std::string& root, const Entry& e) {
        std::string file = platform::ResolveDataPath(root, e.path);
        if (file.empty()) return Problem(e, "missing");
        std::error_code ec;
        if (fs::file_size(file, ec) == 0 || ec) return Problem(e, "empty");
        switch (e.kind) {
            case manifest::Kind::Bmp:
                return CheckPicture(e, file);
            case manifest::Kind::Wav:
                return CheckSound(e, file);
            case manifest::Kind::Bsq:
                return CheckChart(e, file);
            case manifest::Kind::Avi:
                return CheckMovie(e, file);
        }
    }
};

// DIR may be the folder that holds "Data" or the "Data" folder itself.
std::string TreeRoot(const std::string& dir) {
    fs::path p(dir);
    if (p.filename().empty()) p = p.parent_path();
    if (p.filename() == "Data" && !fs::exists(p / "Data"))
        return p.parent_path().empty() ? "." : p.parent_path().string();
    return p.string();
}

}  // namespace

// Checks of the music, the sounds and the charts beyond their files (check_music.cpp), of the
// charts against the generator's (check_charts.cpp) and of the movies to their last frame
// (check_movies.cpp).
std::vector<std::string> CheckMusic(const std::string& root);
std::vector<std::string> CheckCharts(const std::string& root);
std::vector<std::string> CheckMovies(const std::string& root);
// The sounds against the loudness plan (check_loudness.cpp), with each one's figures.
std::vector<std::string> CheckLoudness(const std::string& root, std::vector<std::string>& report);
// How the sounds end (check_sound_ends.cpp) and the child's voice over the other parts at its
// targets (check_voices.cpp), with their figures.
std::vector<std::string> CheckSoundEnds(const std::string& root, std::vector<std::string>& report);
std::vector<std::string> CheckVoices(const std::string& root, std::vector<std::string>& report);
// How alike the pieces sound (check_pieces.cpp): no two distinct pieces alike.
std::vector<std::string> ComparePieces(const std::string& root, std::vector<std::string>& report);

int RunCheck(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: dodoree-data check DIR\n");
        return 2;
    }
    std::string root = TreeRoot(args[0]);
    // A mistyped folder is one line, not a list of every file missing.
    std::error_code error;
    if (!fs::is_directory(args[0], error)) {
        std::fprintf(stderr, "dodoree-data: %s: no such folder\n", args[0].c_str());
        return 1;
    }
    if (!fs::is_directory(fs::path(root) / "Data", error)) {
        std::fprintf(stderr, "dodoree-data: %s holds no Data folder\n", args[0].c_str());
        return 1;
    }
    Checker checker;
    for (const Entry& e : manifest::Entries()) checker.Check(root, e);
    for (const auto& check : {CheckMusic, CheckCharts, CheckMovies}) {
        for (const std::string& p : check(root)) checker.problems.push_back(p);
    }
    std::vector<std::string> loudness;
    for (const auto& check : {CheckLoudness, CheckSoundEnds, CheckVoices, ComparePieces}) {
        for (const std::string& p : check(root, loudness)) checker.problems.push_back(p);
    }
    for (const std::string& line : loudness) std::printf("%s\n", line.c_str());
    for (const std::string& p : checker.problems) std::printf("%s\n", p.c_str());
    std::printf("check: %zu files, %zu problems\n", manifest::Entries().size(),
                checker.problems.size());
    return checker.problems.empty() ? 0 : 1;
}

// The music around the stages: calm loops for the menus, the title sound, the pieces that play
// beside the interlude movies, and the ending.

#include <string>

#include "movies/movie_lengths.h"
#include "music/composer.h"
#include "music/general_midi.h"
#include "music/output.h"
#include "music/timing.h"

namespace datagen::music {
namespace {

using program::kGlockenspiel;
using program::kOcarina;
using program::kVibraphone;
constexpr int kCelesta = 8, kMusicBox = 10, kHarp = 46, kStrings = 48, kNylonGuitar = 24,
              kPiano = 0, kClarinet = 71, kFlute = 73, kRecorder = 74, kPanFlute = 75, kHorn = 60,
              kAccordion = 21;

// Every piece of the front end in a key and on a lead of its own, so that no screen sounds
// like another.
struct Tune8 {
    int tonic;
    double bpm;
    int beatsPerBar;
    int melodyProgram;
    Band band;
    int phrases;
    int form = 0;  // which order of chords its phrases follow
};

const std::vector<int> kA = {0, 3, 4, 0}, kB = {5, 3, 1, 4}, kC = {3, 0, 1, 4}, kD = {0, 5, 3, 4},
                       kE = {0, 1, 4, 0};

SongPlan PlanOf(const Tune8& tune, uint64_t seed, double rowMs) {
    SongPlan plan;
    plan.key.tonic = tune.tonic;
    plan.rowMs = rowMs;
    plan.beatsPerBar = tune.beatsPerBar;
    plan.band = tune.band;
    plan.seed = seed;
    plan.busyness = 0;
    static const std::vector<Phrase> kForms[3] = {
        {{0, kB, false}, {0, kA, true}, {1, kC, false}, {0, kA, true}},
        {{0, kD, false}, {0, kE, true}, {1, kB, false}, {0, kE, true}},
        {{0, kC, false}, {0, kE, true}, {1, kD, false}, {0, kA, true}},
    };
    const std::vector<Phrase>& form = kForms[tune.form % 3];
    for (int i = 0; i < tune.phrases; ++i) plan.phrases.push_back(form[size_t(i) % form.size()]);
    return plan;
}

Piece WithMelody(const SongPlan& plan, int program) {
    const Tune tune = Compose(plan);
    Piece piece = tune.backing;
    piece.instruments.push_back(MakeInstrument(kLeadChannel, program, 100, 64, 60));
    AddNotes(piece, tune.melody, kLeadChannel, plan.rowMs);
    return piece;
}

// A menu loop: no count-in and no closing chord, so the last bar leads back into the first.
Piece MenuLoop(const Tune8& tune, uint64_t seed) {
    SongPlan plan = PlanOf(tune, seed, timing::ChartElapse(60000.0 / tune.bpm / 4));
    plan.introBars = 0;
    plan.finalChord = false;
    Piece piece = WithMelody(plan, tune.melodyProgram);
    piece.loops = true;
    return piece;
}

// A piece that plays once beside a movie, its tempo chosen so that it ends with the movie.
Piece MovieMusic(const Tune8& tune, uint64_t seed, double totalMs) {
    const int bars = tune.phrases * 4 + 1;  // the phrases and the closing chord
    const double tailMs = 2500;
    const double rowMs = (totalMs - tailMs) / (bars * tune.beatsPerBar * 4);
    SongPlan plan = PlanOf(tune, seed, rowMs);
    plan.introBars = 0;
    Piece piece = WithMelody(plan, tune.melodyProgram);
    piece.tailMs = tailMs;
    return piece;
}

const Band kGentleHarp = {kHarp, 32, 0, Comping::kArpeggio, Groove::kGentle};
const Band kGentleGuitar = {kNylonGuitar, 32, 0, Comping::kArpeggio, Groove::kGentle};
const Band kSoftStrings = {kStrings, 32, 0, Comping::kSustained, Groove::kGentle};
const Band kBouncyPiano = {kPiano, 33, 0, Comping::kOffbeat, Groove::kBouncy};
const Band kWaltz = {kHarp, 32, 0, Comping::kWaltz, Groove::kWaltz};

struct MenuPiece {
    const char* path;
    Tune8 tune;
};

const MenuPiece kMenus[] = {
    {"Data\\AppAccount\\Bgm.wav", {72, 96, 4, kCelesta, kGentleHarp, 2, 0}},
    {"data\\SceneSel\\Bgm.wav", {67, 100, 4, kRecorder, kGentleGuitar, 4, 1}},
    {"Data\\UserSel\\Bgm.wav",
     {65, 92, 4, kVibraphone, {kPiano, 32, 0, Comping::kArpeggio, Groove::kGentle}, 2, 2}},
    {"Data\\UserEntry\\Bgm.wav", {74, 104, 4, kFlute, kGentleHarp, 2, 1}},
    {"Data\\UserDelete\\Bgm.wav", {70, 88, 3, kMusicBox, kWaltz, 2, 0}},
    {"Data\\SceneAccount\\Bgm.wav", {69, 108, 4, kOcarina, kBouncyPiano, 2, 2}},
    {"Data\\Binary\\Bgm.wav", {75, 92, 4, kClarinet, kSoftStrings, 4, 1}},
};

// The title sound loops while the title picture shows: a short bright fanfare.
Piece TitleSound() {
    SongPlan plan = PlanOf({64, 120, 4, kGlockenspiel, kGentleGuitar, 1, 1}, 77,
                           timing::ChartElapse(60000.0 / 120 / 4));
    plan.introBars = 0;
    plan.finalChord = false;
    plan.busyness = 2;
    Piece piece = WithMelody(plan, kGlockenspiel);
    piece.loops = true;
    return piece;
}

struct MoviePiece {
    const char* path;
    int movie;  // index into the movie lengths
    double passes;
    Tune8 tune;
};

const MoviePiece kMovies[] = {
    {"Data\\SceneLiaison\\BgmOP.wav", 0, 1, {68, 0, 4, kHorn, kBouncyPiano, 1, 2}},
    {"Data\\SceneLiaison\\Bgm1.wav", 1, 1, {66, 0, 3, kMusicBox, kWaltz, 1, 1}},
    {"Data\\SceneLiaison\\Bgm2.wav", 2, 1, {73, 0, 3, kCelesta, kWaltz, 1, 2}},
    {"Data\\SceneLiaison\\Bgm3.wav", 3, 1, {71, 0, 3, kRecorder, kWaltz, 1, 0}},
    {"Data\\SceneLiaison\\Bgm4.wav", 4, 1, {62, 0, 3, kAccordion, kWaltz, 1, 1}},
    // The ending movie plays again while its music lasts: two and a half times.
    {"Data\\SceneLiaison\\Bgm5.wav", 5, 2.5, {72, 0, 4, kPanFlute, kBouncyPiano, 4, 2}},
};

std::vector<std::string> MenuPaths() {
    std::vector<std::string> paths;
    for (const MenuPiece& menu : kMenus) paths.push_back(menu.path);
    return paths;
}

std::vector<std::string> MoviePaths() {
    std::vector<std::string> paths;
    for (const MoviePiece& movie : kMovies) paths.push_back(movie.path);
    return paths;
}

const FileRegistrar kMenuMusic(MenuPaths(),
                               [](const manifest::Entry& entry, Bytes* out, std::string*) {
                                   for (size_t i = 0; i < std::size(kMenus); ++i) {
                                       if (manifest::Find(kMenus[i].path) == &entry) {
                                           *out = MusicFile(MenuLoop(kMenus[i].tune, 600 + i));
                                           return true;
                                       }
                                   }
                                   return false;
                               });

const FileRegistrar kMovieMusic(MoviePaths(), [](const manifest::Entry& entry, Bytes* out,
                                                 std::string*) {
    for (size_t i = 0; i < std::size(kMovies); ++i) {
        const MoviePiece& movie = kMovies[i];
        if (manifest::Find(movie.path) == &entry) {
            const double totalMs = movie.passes * movies::MovieMilliseconds(movie.movie);
            *out = MusicFile(MovieMusic(movie.tune, 700 + i, totalMs));
            return true;
        }
    }
    return false;
});

const FileRegistrar kTitle("Data\\AppAccount\\AppTitle.wav",
                           [](const manifest::Entry&, Bytes* out, std::string*) {
                               *out = MusicFile(TitleSound());
                               return true;
                           });

}  // namespace
}  // namespace datagen::music

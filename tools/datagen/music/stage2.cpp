#include "music/stage2.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "manifest/manifest.h"
#include "music/composer.h"
#include "music/loudness_plan.h"
#include "music/output.h"
#include "music/phrase_pass.h"
#include "music/random.h"
#include "music/synth.h"
#include "music/timing.h"

namespace datagen::music {
namespace {

// The tune is on the rows with the letters' sounds, so it must speak at once: a soft square
// wave, organ-like, is at its level within 2 ms and holds it without a struck note's peak,
// which would crowd the letters' headroom. It carries the song: its even level keeps the song's
// peaks low against its loudness.
constexpr int kSquareLead = 80;

struct SongStyle {
    int tonic;
    Band band;
};

const SongStyle kSongStyles[kStage2Songs] = {
    {72, {0, 32, 0, Comping::kOffbeat, Groove::kBouncy}},    // C major
    {67, {24, 33, 0, Comping::kArpeggio, Groove::kBouncy}},  // G major
    {65, {46, 32, 0, Comping::kWaltz, Groove::kWaltz}},      // F major, in three
    {74, {4, 33, 0, Comping::kOffbeat, Groove::kSteady}},    // D major
    {70, {0, 32, 0, Comping::kArpeggio, Groove::kGentle}},   // B flat major
    {69, {46, 33, 0, Comping::kWaltz, Groove::kWaltz}},      // A major, in three
};

// Each letter's instrument: bells, mallets, plucked strings and winds. L is a harpsichord: a
// kalimba's two sounds struck together took up the whole headroom over the song alone.
constexpr int kLetterPrograms[26] = {9,  15, 12, 10, 8,  11, 45, 46, 24, 25, 105, 6,  114,
                                     73, 74, 72, 79, 75, 78, 56, 71, 68, 0,  4,   14, 107};

// The pentatonic scale from the tonic up: the sounds of a phrase fit any chord of the song.
constexpr int kPentatonic[8] = {0, 1, 2, 4, 5, 7, 8, 9};

SongPlan Stage2Plan(int song) {
    const Stage2SongFacts& facts = kStage2SongFacts[song];
    SongPlan plan;
    plan.seed = 200 + uint64_t(song);
    plan.key.tonic = kSongStyles[song].tonic;
    plan.rowMs = Stage2Elapse(song);
    plan.beatsPerBar = facts.beatsPerBar;
    plan.band = kSongStyles[song].band;
    plan.introBars = 0;
    plan.finalChord = false;
    plan.busyness = 0;
    const std::vector<int> a = {0, 3, 4, 0}, b = {5, 3, 1, 4};
    const int phrases = facts.rowsPerPass / (4 * RowsPerBar(plan));
    for (int i = 0; i < phrases; ++i)
        plan.phrases.push_back(i % 2 == 0 ? Phrase{0, b, false} : Phrase{1, a, true});
    return plan;
}

int PhraseRows(int song) {
    return 2 * kStage2SongFacts[song].beatsPerBar * 4;
}

}  // namespace

double Stage2Elapse(int song) {
    return timing::PassElapse(kStage2SongFacts[song].loopLength,
                              kStage2SongFacts[song].rowsPerPass);
}

Piece MakeStage2Song(int song) {
    const SongPlan plan = Stage2Plan(song);
    Tune tune = Compose(plan);
    Piece music = tune.backing;
    // A pass is its rows long: the game starts it again on the row tick at or after its end,
    // which after a letter can come up to a row late. Two rows of ring-out fill that wait
    // instead of a cut to silence.
    music.lengthMs = kStage2SongFacts[song].rowsPerPass * plan.rowMs;
    music.tailMs = 2 * plan.rowMs;
    music.instruments.push_back(MakeInstrument(kLeadChannel, kSquareLead, 88, 64, 50));
    AddNotes(music, tune.melody, kLeadChannel, plan.rowMs);
    return music;
}

LetterPhrase MakeLetterPhrase(char letter) {
    const int index = letter - 'A';
    const int song = Stage2SongOf(letter);
    const int sounds = manifest::kPhraseSounds[index];
    const int rows = PhraseRows(song);
    LetterPhrase phrase;
    phrase.chart.elapse = Stage2Elapse(song);
    phrase.chart.Row(rows - 1);
    phrase.instrument = MakeInstrument(kPartnerChannel, kLetterPrograms[index], 118, 64, 40);
    const int octave = kLetterPrograms[index] == 56 || kLetterPrograms[index] == 71 ? -12 : 0;
    for (int v = 0; v < sounds; ++v) {
        phrase.soundKeys.push_back(kSongStyles[song].tonic + octave +
                                   Key{0}.Degree(kPentatonic[v]));
    }
    phrase.soundMs = 2 * phrase.chart.elapse;

    // A little tune on the eighth notes, walking over the sounds and using every one of them.
    Random random(uint64_t(letter) * 7777);
    std::vector<int> onsets;
    for (int row = 0; row < rows; row += 2) {
        if (row == 0 || random.Chance(row % 4 == 0 ? 80 : 45)) onsets.push_back(row);
    }
    while (int(onsets.size()) < sounds) {
        for (int row = 2; row < rows && int(onsets.size()) < sounds; row += 4) {
            if (std::find(onsets.begin(), onsets.end(), row) == onsets.end()) onsets.push_back(row);
        }
        std::sort(onsets.begin(), onsets.end());
    }
    int sound = 1;
    std::vector<bool> used(size_t(sounds) + 1, false);
    for (size_t i = 0; i < onsets.size(); ++i) {
        const size_t left = onsets.size() - i;
        const int unused = int(std::count(used.begin() + 1, used.end(), false));
        if (int(left) <= unused) {
            sound = int(std::find(used.begin() + 1, used.end(), false) - used.begin());
        } else if (i > 0) {
            sound = std::clamp(sound + random.Pick(std::vector<int>{-2, -1, 1, 1, 2}), 1, sounds);
        }
        used[size_t(sound)] = true;
        CNote& row = phrase.chart.Row(onsets[i]);
        row.SetBeatL(uint8_t(sound));
        // Now and then a second sound a step above rings with it.
        if (onsets[i] % 8 == 0 && sound + 2 <= sounds && random.Chance(30))
            row.SetBeatR(uint8_t(sound + 2));
    }
    return phrase;
}

Piece PhraseSoundPiece(const LetterPhrase& phrase, int sound) {
    Piece piece;
    piece.instruments.push_back(phrase.instrument);
    piece.Add(
        {0, phrase.soundMs, phrase.instrument.channel, phrase.soundKeys[size_t(sound - 1)], 105});
    piece.lengthMs = phrase.soundMs;
    piece.tailMs = 600;
    return piece;
}

Piece SongWithPhrase(int song, char letter) {
    Piece piece = MakeStage2Song(song);
    const LetterPhrase phrase = MakeLetterPhrase(letter);
    piece.instruments.push_back(phrase.instrument);
    const int rows = int(phrase.chart.rows.size());
    for (int i = 0; i < kStage2SongFacts[song].rowsPerPass; ++i) {
        const CNote& row = phrase.chart.rows[size_t(i % rows)];
        for (uint8_t v : {row.GetBeatL(), row.GetBeatR()}) {
            if (v == 0) continue;
            piece.Add({i * phrase.chart.elapse, phrase.soundMs, phrase.instrument.channel,
                       phrase.soundKeys[size_t(v - 1)], 105});
        }
    }
    return piece;
}

namespace {

// A song as its file holds it, made once for the file and all its letters.
const std::vector<float>& SongSamples(int song) {
    static std::once_flag once[kStage2Songs];
    static std::vector<float> samples[kStage2Songs];
    std::call_once(once[song], [song] {
        Synthesizer synthesizer;
        samples[song] = RenderAtMusicLoudness(synthesizer, MakeStage2Song(song));
    });
    return samples[song];
}

// The gain of a letter's sounds: its phrase over a pass at its song's loudness, lowered (within
// the plan's range) until song and phrase together keep the plan's headroom, and every sound
// alone stays under the ceiling.
double ComputeLetterGainDb(char letter) {
    const LetterPhrase phrase = MakeLetterPhrase(letter);
    const int song = Stage2SongOf(letter);
    Synthesizer synthesizer;
    std::vector<std::vector<float>> sounds;
    double loudestSoundPeak = -120;
    for (int v = 1; v <= int(phrase.soundKeys.size()); ++v) {
        sounds.push_back(synthesizer.Render(PhraseSoundPiece(phrase, v)));
        loudestSoundPeak =
            std::max(loudestSoundPeak, MeasureLoudness(sounds.back(), kSampleRate).truePeak);
    }
    const std::vector<float>& music = SongSamples(song);
    const std::vector<float> pass =
        PhrasePass(phrase.chart.rows, phrase.chart.elapse, kStage2SongFacts[song].rowsPerPass,
                   sounds, music.size(), kSampleRate);
    const double songLufs = MeasureLoudness(music, kSampleRate, PeakReading::kNone).integrated;
    const Loudness alone = MeasureLoudness(pass, kSampleRate);
    const double level = GainToward(alone.integrated, songLufs, alone);
    const double lowest = level - plan::kPhraseWithinLu + 0.2;
    double gainDb = std::min(level, plan::kTruePeakCeilingDb - 0.3 - loudestSoundPeak);
    for (; gainDb > lowest; gainDb -= 0.25) {
        std::vector<float> both = music;
        const float gain = float(DecibelsToGain(gainDb));
        for (size_t i = 0; i < both.size(); ++i) both[i] += pass[i] * gain;
        if (MeasureLoudness(both, kSampleRate).truePeak <= -plan::kPhraseHeadroomDb - 0.2) break;
    }
    return std::max(gainDb, lowest);
}

double LetterGainDb(char letter) {
    static std::once_flag once[26];
    static double gains[26];
    const int index = letter - 'A';
    std::call_once(once[index], [&] { gains[index] = ComputeLetterGainDb(letter); });
    return gains[index];
}

const FileRegistrar kSongs(
    [](const manifest::Entry& entry) {
        const std::string name = FileNameOf(entry.path);
        return entry.path.find("Scene2") != std::string::npos && name.size() == 10 &&
               name[0] == 'F' && name.substr(2) == "_BGM.WAV";
    },
    [](const manifest::Entry& entry, Bytes* out, std::string*) {
        *out = MusicFileOf(SongSamples(FileNameOf(entry.path)[1] - '1'));
        return true;
    });

const FileRegistrar kPhraseCharts(
    [](const manifest::Entry& entry) { return FileNameOf(entry.path).starts_with("SCENE2_"); },
    [](const manifest::Entry& entry, Bytes* out, std::string*) {
        *out = ChartFile(MakeLetterPhrase(FileNameOf(entry.path)[7]).chart);
        return true;
    });

// "Data\Scene2\SoundSource\A\3.Wav"
const FileRegistrar kPhraseSounds(
    [](const manifest::Entry& entry) {
        return entry.path.find("\\SoundSource\\") != std::string::npos;
    },
    [](const manifest::Entry& entry, Bytes* out, std::string* error) {
        const size_t folder = entry.path.find("\\SoundSource\\") + 13;
        const char letter = entry.path[folder];
        const int sound = std::atoi(entry.path.c_str() + folder + 2);
        const LetterPhrase phrase = MakeLetterPhrase(letter);
        if (sound < 1 || sound > int(phrase.soundKeys.size())) {
            *error = "no such phrase sound";
            return false;
        }
        *out = SoundFileAtGain(PhraseSoundPiece(phrase, sound), LetterGainDb(letter));
        return true;
    });

}  // namespace

}  // namespace datagen::music

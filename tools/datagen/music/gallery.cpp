// The replay gallery's thirteen recordings: each stage's music as a flawless child would have
// played it, with the child's own notes in it.

#include <string>

#include "music/general_midi.h"
#include "music/output.h"
#include "music/stage1.h"
#include "music/stage2.h"
#include "music/stage3.h"
#include "music/stage4.h"
#include "music/stage5.h"
#include "music/timing.h"

namespace datagen::music {
namespace {

using program::kGlockenspiel;

// The first song of stage 1, a bell on every fish caught.
Piece Stage1Recording() {
    const Stage1Song song = MakeStage1Song(0);
    Piece piece = song.music;
    piece.instruments.push_back(MakeInstrument(kPartnerChannel, kGlockenspiel, 80, 64, 50));
    for (size_t row = 0; row < song.chart.rows.size(); ++row) {
        const CNote& note = song.chart.rows[row];
        if (!note.HasBeat() && !note.HasCue3()) continue;
        const bool right = note.GetBeatR() != 0 || note.GetCue3R() != 0;
        piece.Add({timing::TargetMs(int(row), song.chart.elapse), 150, kPartnerChannel,
                   right ? 88 : 84, 70});
    }
    return piece;
}

// The six songs of stage 2, each once with its first letter.
std::vector<Piece> Stage2Recording() {
    std::vector<Piece> songs;
    for (int song = 0; song < kStage2Songs; ++song) {
        songs.push_back(SongWithPhrase(song, kStage2SongFacts[song].letters[0]));
    }
    songs.back().tailMs = 2500;
    return songs;
}

// A free session with Lumo keeping the beat beside the rival.
Piece Stage5Recording(int rival) {
    const Course course = MakeStage5Course(rival);
    Piece piece = course.music;
    piece.instruments.push_back(course.lumo);
    AddNotes(piece, course.lumoNotes, course.lumo.channel, course.chart.elapse);
    return piece;
}

const FileRegistrar kRecordings(
    [](const manifest::Entry& entry) {
        return entry.path.starts_with("Data\\Replay\\") && entry.path.ends_with(".wav");
    },
    [](const manifest::Entry& entry, Bytes* out, std::string* error) {
        const std::string name = FileNameOf(entry.path);  // S1.WAV, S3C2.WAV, S4S1.WAV ...
        const int index = name.size() > 6 ? name[3] - '1' : 0;
        switch (name[1]) {
            case '1':
                *out = MusicFile(Stage1Recording());
                return true;
            case '2':
                *out = MusicSequenceFile(Stage2Recording());
                return true;
            case '3':
                *out = SharedMusicFile(MakeStage3Course(index, false).music);
                return true;
            case '4':
                *out = SharedMusicFile(MakeStage4Course(index).music);
                return true;
            case '5':
                *out = MusicFile(Stage5Recording(index));
                return true;
        }
        *error = "no such recording";
        return false;
    });

}  // namespace
}  // namespace datagen::music

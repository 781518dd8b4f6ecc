#include "music/synth.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "music/half_rate.h"
#include "music/sound_ends.h"

namespace datagen::music {
namespace {

// The synthesiser plays at twice the tree's rate, so that its highest partials can be filtered
// away rather than folded back when the rate is halved.
constexpr int kRenderRate = 2 * kSampleRate;

long RenderSampleAt(double ms) {
    return static_cast<long>(ms * kRenderRate / 1000.0 + 0.5);
}

void Quiet(int, const char*, void*) {}

struct SettingsDeleter {
    void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
};
struct SynthDeleter {
    void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
};

fluid_settings_t* SharedSettings() {
    // The library fills its dither table from rand() when the first synthesiser is made; doing
    // that once, before any other thread can, keeps every run's samples the same.
    static std::unique_ptr<fluid_settings_t, SettingsDeleter> settings;
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = 0; level < LAST_LOG_LEVEL; ++level) {
            fluid_set_log_function(level, Quiet, nullptr);
        }
        settings.reset(new_fluid_settings());
        fluid_settings_setnum(settings.get(), "synth.sample-rate", kRenderRate);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings.get(), "synth.polyphony", 128);
        fluid_settings_setnum(settings.get(), "synth.gain", 0.9);
        delete_fluid_synth(new_fluid_synth(settings.get()));
    });
    return settings.get();
}

// Holds the soundfont for the life of the thread; every piece the thread plays borrows it.
fluid_synth_t* ThreadKeeper() {
    thread_local std::unique_ptr<fluid_synth_t, SynthDeleter> keeper = [] {
        std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(SharedSettings()));
        if (fluid_synth_sfload(synth.get(), SoundfontPath(), 1) == FLUID_FAILED) {
            throw std::runtime_error(std::string("cannot load the soundfont ") + SoundfontPath());
        }
        return synth;
    }();
    return keeper.get();
}

// The thread's soundfont on a player's stack for one piece.
class SoundfontLoan {
  public:
    SoundfontLoan(fluid_synth_t* synth, fluid_sfont_t* font) : synth_(synth), font_(font) {
        id_ = font ? fluid_synth_add_sfont(synth, font) : FLUID_FAILED;
        if (id_ == FLUID_FAILED) {
            throw std::runtime_error(std::string("cannot load the soundfont ") + SoundfontPath());
        }
    }
    ~SoundfontLoan() { fluid_synth_remove_sfont(synth_, font_); }
    SoundfontLoan(const SoundfontLoan&) = delete;
    SoundfontLoan& operator=(const SoundfontLoan&) = delete;
    int Id() const { return id_; }

  private:
    fluid_synth_t* synth_;
    fluid_sfont_t* font_;
    int id_;
};

enum class Action { kNoteOff, kBend, kNoteOn };

struct MidiAction {
    long sample;
    Action action;
    int channel;
    int key;
    int value;  // velocity or bend
};

std::vector<MidiAction> Schedule(const Piece& piece) {
    std::vector<MidiAction> actions;
    for (const NoteEvent& note : piece.notes) {
        const long on = RenderSampleAt(note.startMs);
        const long off = std::max(on + 1, RenderSampleAt(note.startMs + note.lengthMs));
        actions.push_back({on, Action::kNoteOn, note.channel, note.key, note.velocity});
        actions.push_back({off, Action::kNoteOff, note.channel, note.key, 0});
        if (note.bendSemitones != 0) {
            // The bend range is two semitones; glide there in 5 ms steps over the note.
            const long step = kRenderRate / 200;
            for (long at = on; at <= off; at += step) {
                const double reached = note.bendSemitones * double(at - on) / double(off - on);
                const int bend =
                    std::clamp(8192 + int(std::lround(reached / 2.0 * 8191)), 0, 16383);
                actions.push_back({at, Action::kBend, note.channel, 0, bend});
            }
            actions.push_back({off + 1, Action::kBend, note.channel, 0, 8192});
        }
    }
    // At one sample, notes end before new ones begin, so a repeated key sounds again.
    std::stable_sort(actions.begin(), actions.end(), [](const MidiAction& a, const MidiAction& b) {
        return a.sample != b.sample ? a.sample < b.sample : a.action < b.action;
    });
    return actions;
}

void SetUpInstruments(fluid_synth_t* synth, int soundfont, const Piece& piece) {
    for (const Instrument& instrument : piece.instruments) {
        const int channel = instrument.channel;
        if (channel == kDrumChannel) {
            fluid_synth_program_select(synth, channel, soundfont, 128, instrument.program);
        } else {
            fluid_synth_program_select(synth, channel, soundfont, 0, instrument.program);
        }
        fluid_synth_cc(synth, channel, 7, instrument.volume);
        fluid_synth_cc(synth, channel, 10, instrument.pan);
        fluid_synth_cc(synth, channel, 91, instrument.reverb);
        fluid_synth_cc(synth, channel, 93, instrument.chorus);
    }
}

}  // namespace

const char* SoundfontPath() {
    return "/usr/share/sounds/sf2/FluidR3_GM.sf2";
}

Synthesizer::Synthesizer() {
    ThreadKeeper();
}

std::vector<float> Synthesizer::Render(const Piece& piece) {
    // A synthesiser of its own for every piece: one that has played before keeps state that a
    // reset does not clear, and the same piece would not give the same samples.
    std::unique_ptr<fluid_synth_t, SynthDeleter> player(new_fluid_synth(SharedSettings()));
    fluid_synth_t* synth = player.get();
    // It plays the soundfont the thread keeps, lent for the piece and taken back before the
    // player goes (which would free it): loading it again would read its presets anew.
    SoundfontLoan loan(synth, fluid_synth_get_sfont(ThreadKeeper(), 0));
    const int soundfont = loan.Id();
    SetUpInstruments(synth, soundfont, piece);
    const std::vector<MidiAction> actions = Schedule(piece);

    // Whole pairs of samples, so that the halved sound has exactly its length at kSampleRate.
    const long length = 2 * SampleAt(piece.lengthMs);
    const long total = 2 * SampleAt(piece.lengthMs + piece.tailMs);
    std::vector<float> left(static_cast<size_t>(total)), right(static_cast<size_t>(total));
    long written = 0;
    auto renderTo = [&](long end) {
        end = std::min(end, total);
        if (end > written) {
            fluid_synth_write_float(synth, int(end - written), left.data(), int(written), 1,
                                    right.data(), int(written), 1);
            written = end;
        }
    };
    for (const MidiAction& action : actions) {
        renderTo(action.sample);
        switch (action.action) {
            case Action::kNoteOn:
                fluid_synth_noteon(synth, action.channel, action.key, action.value);
                break;
            case Action::kNoteOff:
                fluid_synth_noteoff(synth, action.channel, action.key);
                break;
            case Action::kBend:
                fluid_synth_pitch_bend(synth, action.channel, action.value);
                break;
        }
    }
    renderTo(total);

    std::vector<float> mono(static_cast<size_t>(total));
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = (left[i] + right[i]) * 0.5f;
    if (piece.loops) {
        for (long i = length; i < total; ++i) mono[size_t(i % length)] += mono[size_t(i)];
        mono.resize(size_t(length));
    }
    std::vector<float> sound = HalveRate(mono, kRenderRate, piece.loops);
    if (!piece.loops) EndInSilence(sound, kSampleRate);
    return sound;
}

}  // namespace datagen::music

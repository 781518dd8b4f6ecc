/*
 * Cuts a piece down to chosen channels and flattens a piece into a byte string for comparing. The
 * key is built field by field through Put, with each list's length ahead of its items.
 */
#include "music/piece.h"

#include <algorithm>
#include <type_traits>

namespace datagen::music {

Piece Piece::OnlyChannels(const std::vector<int>& channels) const {
    Piece alone = *this;
    alone.voices.clear();
    std::erase_if(alone.notes, [&](const NoteEvent& note) {
        return std::find(channels.begin(), channels.end(), note.channel) == channels.end();
    });
    return alone;
}

namespace {

// A field added to these must be added to the key too.
static_assert(sizeof(Instrument) == 6 * sizeof(int));
// The fourth int is the padding that aligns bendSemitones after three ints.
static_assert(sizeof(NoteEvent) == 3 * sizeof(double) + 4 * sizeof(int));
static_assert(sizeof(Voice) == sizeof(std::vector<int>) + sizeof(double));
// The third double is the room the bool loops takes with its padding.
static_assert(sizeof(Piece) == 3 * sizeof(std::vector<int>) + 3 * sizeof(double));

template <class T>
void Put(std::string& key, const T& value) {
    // Raw bytes are copied, so a struct's padding or a vector's pointers could make equal pieces
    // differ.
    static_assert(std::is_arithmetic_v<T>);
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

std::string Piece::Key() const {
    std::string key;
    key.reserve(64 + instruments.size() * 24 + notes.size() * 40);
    // The count marks where this list stops; without it, different lists could run together into
    // the same bytes.
    Put(key, instruments.size());
    for (const Instrument& i : instruments) {
        for (int field : {i.channel, i.program, i.volume, i.pan, i.reverb, i.chorus})
            Put(key, field);
    }
    Put(key, notes.size());
    for (const NoteEvent& n : notes) {
        Put(key, n.startMs);
        Put(key, n.lengthMs);
        for (int field : {n.channel, n.key, n.velocity}) Put(key, field);
        Put(key, n.bendSemitones);
    }
    Put(key, lengthMs);
    Put(key, tailMs);
    Put(key, loops);
    Put(key, voices.size());
    for (const Voice& v : voices) {
        Put(key, v.channels.size());
        for (int channel : v.channels) Put(key, channel);
        Put(key, v.luOverRest);
    }
    return key;
}

}  // namespace datagen::music

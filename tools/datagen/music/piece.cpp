#include "music/piece.h"

#include <algorithm>

namespace datagen::music {

Piece Piece::OnlyChannels(const std::vector<int>& channels) const {
    Piece alone = *this;
    alone.voices.clear();
    std::erase_if(alone.notes, [&](const NoteEvent& note) {
        return std::find(channels.begin(), channels.end(), note.channel) == channels.end();
    });
    return alone;
}

}  // namespace datagen::music

// `info` for RIFF palette files: what the game's palette reader makes of the file.
#include <fstream>

#include "describers.h"
#include "image/scene_palette.h"

bool DescribePalette(const std::string& path, JsonObject& out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        out.Add("error", "cannot open file");
        return false;
    }
    CScenePalette palette;
    if (!palette.LoadStream(file)) {
        out.Add("error",
                "refused by the game's palette reader (no PAL form, no data chunk, "
                "wrong version or no entries)");
        return false;
    }
    out.Add("entries", palette.GetEntryCount());
    return true;
}

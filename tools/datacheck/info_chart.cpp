// `info` for charts: what the game's chart reader makes of the file.
#include <fstream>

#include "describers.h"
#include "play/score.h"

bool DescribeChart(const std::string& path, JsonObject& out) {
    CScore score;
    if (!score.Load(path)) {
        const bool opens = static_cast<bool>(std::ifstream(path, std::ios::binary));
        out.Add("error",
                opens ? "no data line in the file (empty or comments only)" : "cannot open file");
        return false;
    }
    out.Add("elapse", score.GetElapse());
    out.Add("rows", score.GetRowCount());
    out.Add("targets", score.GetTargetCount());
    return true;
}

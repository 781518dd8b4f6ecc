// The charts of a tree against what the generator writes for them: rows, elapse and targets.
// A damaged chart still reads (the game's reader is lenient), so only this tells it apart.

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "manifest/manifest.h"
#include "pipeline/registry.h"
#include "platform/system.h"
#include "play/score.h"

namespace {

std::string Facts(const CScore& chart) {
    char text[96];
    std::snprintf(text, sizeof text, "%d rows, elapse %g, %d targets", chart.GetRowCount(),
                  chart.GetElapse(), chart.GetTargetCount());
    return text;
}

}  // namespace

std::vector<std::string> CheckCharts(const std::string& root) {
    std::vector<std::string> problems;
    for (const manifest::Entry& e : manifest::Entries()) {
        if (e.kind != manifest::Kind::Bsq) continue;
        const std::string file = platform::ResolveDataPath(root, e.path);
        if (file.empty()) continue;  // the general check reports it
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        CScore chart;
        if (!chart.ReadText(text)) continue;
        const datagen::FileMaker* make = datagen::FindMaker(e);
        datagen::Bytes bytes;
        std::string error;
        if (make == nullptr || !(*make)(e, &bytes, &error)) {
            problems.push_back(e.path + ": the generator makes no chart to compare with " + error);
            continue;
        }
        CScore expected;
        expected.ReadText(std::string(bytes.begin(), bytes.end()));
        if (chart.GetRowCount() != expected.GetRowCount() ||
            std::fabs(chart.GetElapse() - expected.GetElapse()) > 1e-9 ||
            chart.GetTargetCount() != expected.GetTargetCount()) {
            problems.push_back(e.path + ": " + Facts(chart) + "; the game's chart has " +
                               Facts(expected));
        }
    }
    return problems;
}

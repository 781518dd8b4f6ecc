// Any bytes through the chart reader, and what it read through the writer and back.
#include <cstdlib>
#include <string_view>

#include "play/score.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CScore score;
    if (!score.ReadText(text)) {
        if (!score.IsEmpty()) std::abort();
        return 0;
    }
    if (static_cast<size_t>(score.GetRowCount()) != score.GetCount()) std::abort();
    if (score.GetTargetCount() > score.GetRowCount()) std::abort();

    // The written form always reads back as the same number of rows.
    CScore copy;
    if (!copy.ReadText(score.WriteText())) std::abort();
    if (copy.GetCount() != score.GetCount()) std::abort();
    return 0;
}

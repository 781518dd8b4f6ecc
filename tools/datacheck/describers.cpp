#include "describers.h"

#include <cctype>
#include <filesystem>
#include <iterator>

namespace {

// One line per extension. The ".zef" and ".kbg" alternatives hold the same format as ".bmp".
const DescriberEntry kDescribers[] = {
    {"bmp", "bmp", DescribeBmp},     {"zef", "bmp", DescribeBmp}, {"kbg", "bmp", DescribeBmp},
    {"pal", "pal", DescribePalette}, {"wav", "wav", DescribeWav}, {"bsq", "bsq", DescribeChart},
};

}  // namespace

const DescriberEntry* FindDescriber(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    if (!extension.empty()) extension.erase(0, 1);  // the dot
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const DescriberEntry& entry : kDescribers) {
        if (extension == entry.extension) return &entry;
    }
    return nullptr;
}

/*
 * Builds one path per rival name, and finds the rival again from a file name as an index into the
 * same list.
 */
#include "music/rival_files.h"

#include <cctype>

namespace datagen::music {

std::vector<std::string> RivalPaths(const std::string& before, const std::string& after,
                                    RivalNames names) {
    std::vector<std::string> paths;
    for (const char* name : names) paths.push_back(before + name + after);
    return paths;
}

int RivalOf(const std::string& upperName, RivalNames names) {
    for (size_t rival = 0; rival < names.size(); ++rival) {
        std::string name = names[rival];
        for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
        // The first name found wins; the 0 returned below is also the first rival's index.
        if (upperName.find(name) != std::string::npos) return static_cast<int>(rival);
    }
    return 0;
}

}  // namespace datagen::music

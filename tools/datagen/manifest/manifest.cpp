#include "manifest/manifest.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "manifest/table_builder.h"

namespace manifest {
namespace {

// Upper case with forward slashes and "Data" as the top folder: the key two spellings of the
// same file share ("data\SceneSel\Bkgnd.bmp" and "Data\SceneSel\BKGND.BMP").
std::string Key(std::string_view path) {
    std::string key;
    key.reserve(path.size());
    for (char c : path) {
        key.push_back(c == '\\' ? '/'
                                : static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    return key;
}

bool SameDefinition(const Entry& a, const Entry& b) {
    return a.kind == b.kind && a.cellWidth == b.cellWidth && a.cellHeight == b.cellHeight &&
           a.cells == b.cells && a.transparency == b.transparency;
}

std::vector<Entry> BuildEntries() {
    std::vector<Entry> listed;
    TableBuilder tables(&listed);
    AddFrontEndFiles(tables);
    AddPlayFiles(tables);
    AddStage1Files(tables);
    AddStage2Files(tables);
    AddCourseFiles(tables);

    // Several screens share a file (the yes and no buttons above all): keep its first listing,
    // and refuse two listings that disagree, which would be a slip in the tables.
    std::vector<Entry> entries;
    std::map<std::string, size_t> seen;
    for (Entry& e : listed) {
        std::string top = e.path.substr(0, 5);
        if (Key(top) != "DATA/") {
            std::fprintf(stderr, "manifest: %s is not under Data\\\n", e.path.c_str());
            std::abort();
        }
        e.path.replace(0, 4, "Data");
        auto [it, fresh] = seen.emplace(Key(e.path), entries.size());
        if (fresh) {
            entries.push_back(std::move(e));
        } else if (!SameDefinition(entries[it->second], e)) {
            std::fprintf(stderr, "manifest: %s is listed twice, differently\n", e.path.c_str());
            std::abort();
        }
    }
    return entries;
}

}  // namespace

std::string Entry::FilePath() const {
    std::string file = path;
    std::replace(file.begin(), file.end(), '\\', '/');
    return file;
}

const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = BuildEntries();
    return entries;
}

const Entry* Find(std::string_view path) {
    static const std::map<std::string, const Entry*> index = [] {
        std::map<std::string, const Entry*> m;
        for (const Entry& e : Entries()) m.emplace(Key(e.path), &e);
        return m;
    }();
    auto it = index.find(Key(path));
    return it == index.end() ? nullptr : it->second;
}

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Bmp:
            return "bmp";
        case Kind::Wav:
            return "wav";
        case Kind::Bsq:
            return "bsq";
        case Kind::Avi:
            return "avi";
    }
    return "?";
}

}  // namespace manifest

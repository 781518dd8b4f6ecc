/*
 * Turns a list of manifest entries into files, spread over several threads. WriteTree sorts
 * indices by expected cost and hands them out; MakeOne then finds the entry's maker, runs it in
 * memory, compares the bytes with the file on disk and replaces that file if they differ. Failures
 * travel back as outcomes, so one bad entry does not stop the others.
 */
#include "pipeline/tree_writer.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <numeric>
#include <system_error>

#include "pipeline/parallel.h"
#include "pipeline/registry.h"

namespace datagen {
namespace {

namespace fs = std::filesystem;

bool SameAsOnDisk(const fs::path& file, const Bytes& bytes) {
    std::error_code ec;
    // A missing file sets ec and counts as different. Comparing sizes first avoids reading a file
    // that cannot match.
    if (fs::file_size(file, ec) != bytes.size() || ec) return false;
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    Bytes old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return old == bytes;
}

// Written beside the target and renamed over it, so an interrupted build never leaves half a file.
bool Replace(const fs::path& file, const Bytes& bytes, std::string* error) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    fs::path temporary = file;
    temporary += ".part";
    {
        // The inner block ends the stream's life before the rename, which therefore does not act
        // on a file still open here.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) {
            *error = "cannot write " + temporary.string();
            return false;
        }
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        *error = "cannot rename into place: " + ec.message();
        return false;
    }
    return true;
}

// Leaves seconds at 0 for WriteTree to fill in. An entry without a maker returns before the disk
// is touched.
FileOutcome MakeOne(const manifest::Entry& entry, const fs::path& root) {
    FileOutcome outcome{&entry, FileStatus::NoMaker, {}};
    const FileMaker* make = FindMaker(entry);
    if (!make) return outcome;
    Bytes bytes;
    std::string error;
    if (!(*make)(entry, &bytes, &error)) {
        return {&entry, FileStatus::Failed, error.empty() ? "the generator failed" : error};
    }
    fs::path file = root / entry.FilePath();
    // Skipping the write keeps the file's modification time, so later build steps see no change.
    if (SameAsOnDisk(file, bytes)) return {&entry, FileStatus::Unchanged, {}};
    if (!Replace(file, bytes, &error)) return {&entry, FileStatus::Failed, error};
    return {&entry, FileStatus::Written, {}};
}

// Movies and music take far longer than pictures; start them first so no thread is left with a
// long file at the end.
long Cost(const manifest::Entry& e) {
    switch (e.kind) {
        case manifest::Kind::Avi:
            return 1L << 40;
        case manifest::Kind::Wav:
            return 1L << 30;
        case manifest::Kind::Bsq:
            return 1;
        case manifest::Kind::Bmp:
            // A 640x480 picture costs 307200, far below a Wav's 1073741824 and above a Bsq's 1.
            return long(e.Width()) * e.Height();
    }
    return 0;
}

}  // namespace

std::vector<FileOutcome> WriteTree(const std::vector<const manifest::Entry*>& entries,
                                   const fs::path& root, int jobs) {
    std::vector<size_t> order(entries.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Costs 10, 300, 50 give the order 1, 2, 0. Equal costs keep the order of the entries.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return Cost(*entries[a]) > Cost(*entries[b]); });

    // Sized up front: each index is handed out once, so a thread writes its own slot and needs no
    // lock.
    std::vector<FileOutcome> outcomes(entries.size());
    ForEachInParallel(order.size(), jobs, [&](size_t i) {
        const auto start = std::chrono::steady_clock::now();
        FileOutcome outcome = MakeOne(*entries[order[i]], root);
        outcome.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        outcomes[order[i]] = std::move(outcome);
    });
    return outcomes;
}

}  // namespace datagen

/*
 * Collects the makers that static registrar objects hand in and answers which one belongs to a
 * manifest entry. Registrations by path are tied to their entry at once, while selectors wait in a
 * list until the first lookup or problem report runs Resolve. A selector added after that has no
 * effect. Picture makers are wrapped as file makers, so a lookup deals with one kind of callable.
 * Slips are kept as text instead of thrown, since an exception during static initialisation would
 * end the program.
 */
#include "pipeline/registry.h"

#include <map>
#include <mutex>

#include "manifest/manifest.h"
#include "pipeline/bmp_encoder.h"

namespace datagen {
namespace {

struct Registry {
    std::mutex mutex;
    // Keyed by the entry's address in the manifest, so keys must come from manifest::Find or
    // manifest::Entries, not from a copied entry.
    std::map<const manifest::Entry*, FileMaker> byEntry;
    std::vector<std::pair<EntrySelector, FileMaker>> bySelector;
    std::vector<std::string> problems;
    bool resolved = false;

    void AddPath(std::string_view path, FileMaker make) {
        std::lock_guard lock(mutex);
        const manifest::Entry* entry = manifest::Find(path);
        if (!entry) {
            problems.push_back(std::string(path) + ": registered but not in the manifest");
        } else if (!byEntry.emplace(entry, std::move(make)).second) {
            problems.push_back(entry->path + ": registered twice");
        }
    }

    void AddSelector(EntrySelector which, FileMaker make) {
        std::lock_guard lock(mutex);
        bySelector.emplace_back(std::move(which), std::move(make));
    }

    // Selectors are turned into per-entry makers once, after every static registrar has run.
    void Resolve() {
        std::lock_guard lock(mutex);
        if (resolved) return;
        resolved = true;
        for (const manifest::Entry& e : manifest::Entries()) {
            for (auto& [which, make] : bySelector) {
                if (!which(e)) continue;
                // emplace keeps the maker already there, so a path registration wins over a
                // selector and an earlier selector over a later one; the clash is still reported.
                // The maker is copied, as one selector may match many entries.
                if (!byEntry.emplace(&e, make).second) {
                    problems.push_back(e.path + ": claimed by two generators");
                }
            }
        }
    }
};

// Built on first use, because registrars in other source files run in no fixed order and may need
// it before this file's own statics exist.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

FileMaker Wrap(PictureMaker draw) {
    return [draw = std::move(draw)](const manifest::Entry& e, Bytes* out, std::string* error) {
        return MakePicture(e, draw, out, error);
    };
}

}  // namespace

FileRegistrar::FileRegistrar(std::string_view path, FileMaker make) {
    TheRegistry().AddPath(path, std::move(make));
}
FileRegistrar::FileRegistrar(std::vector<std::string> paths, FileMaker make) {
    // Copied for each path; moving it would leave the second path with an emptied maker.
    for (const std::string& p : paths) TheRegistry().AddPath(p, make);
}
FileRegistrar::FileRegistrar(EntrySelector which, FileMaker make) {
    TheRegistry().AddSelector(std::move(which), std::move(make));
}

PictureRegistrar::PictureRegistrar(std::string_view path, PictureMaker draw) {
    TheRegistry().AddPath(path, Wrap(std::move(draw)));
}
PictureRegistrar::PictureRegistrar(std::vector<std::string> paths, PictureMaker draw) {
    FileMaker make = Wrap(std::move(draw));
    for (const std::string& p : paths) TheRegistry().AddPath(p, make);
}
PictureRegistrar::PictureRegistrar(EntrySelector which, PictureMaker draw) {
    TheRegistry().AddSelector(std::move(which), Wrap(std::move(draw)));
}

const FileMaker* FindMaker(const manifest::Entry& entry) {
    Registry& r = TheRegistry();
    r.Resolve();
    // Looking up by path lets a copy of an entry work too. An unknown path gives null, which
    // AddPath never stores as a key, so the search finds nothing.
    const manifest::Entry* known = manifest::Find(entry.path);
    auto it = r.byEntry.find(known);
    return it == r.byEntry.end() ? nullptr : &it->second;
}

std::vector<std::string> RegistrationProblems() {
    Registry& r = TheRegistry();
    // Must come before the lock below: Resolve takes the same mutex, which is not recursive.
    r.Resolve();
    std::lock_guard lock(r.mutex);
    return r.problems;
}

bool MakePicture(const manifest::Entry& entry, const PictureMaker& draw, Bytes* out,
                 std::string* error) {
    if (entry.kind != manifest::Kind::Bmp) {
        *error = "a picture maker is registered for a file that is not a picture";
        return false;
    }
    kit::Canvas canvas(entry.Width(), entry.Height(), kit::kKey);
    kit::Surface view = canvas.View();
    draw(entry, view);
    // *out is assigned after this check, so a rejected drawing leaves it untouched.
    if (!CheckTransparencyRule(entry, canvas, error)) return false;
    *out = EncodeBmp(canvas);
    return true;
}

}  // namespace datagen

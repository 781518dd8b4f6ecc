#pragma once

// Where generators sign up for the files they make.
//
// How to use it: in the file that draws or writes something, register a maker at namespace
// scope, for one path, a list of paths, or every manifest entry a selector accepts:
//
//   const datagen::PictureRegistrar kFinish("Data\\Common\\Finish.bmp", DrawFinish);
//   const datagen::FileRegistrar kPhrases(
//       [](const manifest::Entry& e) { return e.path.find("SoundSource") != std::string::npos; },
//       WritePhraseSound);
//
// A picture maker draws on a canvas of the entry's size that starts filled with the key colour;
// the pipeline checks it against the entry's transparency rule and writes the BMP. A file maker
// returns the file's bytes itself. Makers run on several threads at once: keep them free of
// shared mutable state (or guard it), and seed any randomness from the entry (kit/random.h), so
// the same sources always give the same bytes.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/canvas.h"
#include "manifest/manifest.h"

namespace datagen {

using Bytes = std::vector<uint8_t>;
// False (with a reason in *error) when the file cannot be made.
using FileMaker = std::function<bool(const manifest::Entry& entry, Bytes* out, std::string* error)>;
using PictureMaker = std::function<void(const manifest::Entry& entry, kit::Surface& canvas)>;
using EntrySelector = std::function<bool(const manifest::Entry& entry)>;

class FileRegistrar {
  public:
    FileRegistrar(std::string_view path, FileMaker make);
    FileRegistrar(std::vector<std::string> paths, FileMaker make);
    FileRegistrar(EntrySelector which, FileMaker make);
};

class PictureRegistrar {
  public:
    PictureRegistrar(std::string_view path, PictureMaker draw);
    PictureRegistrar(std::vector<std::string> paths, PictureMaker draw);
    PictureRegistrar(EntrySelector which, PictureMaker draw);
};

// The maker for an entry, or null when nobody makes it.
const FileMaker* FindMaker(const manifest::Entry& entry);

// Slips in the registrations: paths that are not in the manifest, entries claimed twice.
std::vector<std::string> RegistrationProblems();

// Draws a picture entry and encodes it as an 8-bit BMP with the master palette. False when the
// drawing breaks the entry's transparency rule.
bool MakePicture(const manifest::Entry& entry, const PictureMaker& draw, Bytes* out,
                 std::string* error);

}  // namespace datagen

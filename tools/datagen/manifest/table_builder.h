#pragma once

// Helpers the per-area tables use to append their entries; not part of the manifest's interface.

#include <string>
#include <vector>

#include "manifest/manifest.h"

namespace manifest {

class TableBuilder {
  public:
    explicit TableBuilder(std::vector<Entry>* out) : out_(out) {}

    // A 640 x 480 picture that covers the screen.
    void Background(const std::string& path) { Picture(path, 640, 480, 1, Transparency::Opaque); }
    // A full-screen overlay drawn with the fixed see-through index.
    void Overlay(const std::string& path) { Picture(path, 640, 480, 1, Transparency::Fixed255); }
    // A one-column sheet whose see-through colour is its top-left pixel.
    void Sheet(const std::string& path, int cellWidth, int cellHeight, int cells = 1) {
        Picture(path, cellWidth, cellHeight, cells, Transparency::TopLeft);
    }
    void Picture(const std::string& path, int cellWidth, int cellHeight, int cells,
                 Transparency transparency) {
        out_->push_back({path, Kind::Bmp, cellWidth, cellHeight, cells, transparency});
    }
    void Sound(const std::string& path) { out_->push_back({path, Kind::Wav}); }
    void Chart(const std::string& path) { out_->push_back({path, Kind::Bsq}); }
    void Movie(const std::string& path, int width, int height) {
        out_->push_back({path, Kind::Avi, width, height, 1, Transparency::Opaque});
    }

  private:
    std::vector<Entry>* out_;
};

// The areas of the tree, one table each.
void AddFrontEndFiles(TableBuilder& t);
void AddPlayFiles(TableBuilder& t);
void AddStage1Files(TableBuilder& t);
void AddStage2Files(TableBuilder& t);
void AddCourseFiles(TableBuilder& t);

}  // namespace manifest

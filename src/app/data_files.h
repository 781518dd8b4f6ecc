#pragma once

#include <string>

class CDIB;
class CScore;
class CSoundManager;

// What the game does when a data file is found nowhere.
enum class DataFileUse {
    kNeeded,    // the caller cannot go on: ReportDataError (the message, the clock stops)
    kOptional,  // the caller goes on without it: the message alone
    kLeftOut,   // the caller leaves that one thing out and goes on: a line on stderr, no message
};

// The real path of a data file ("Data\Scene1\Bkgnd.bmp"), found by LocateDataFile with the
// application's disc root (it may ask for the disc, string 7). When it is found nowhere the player
// is shown failureString as use says and the result is "". A null or empty name fails silently.
std::string LocateDataFileOrReport(const char* name, int failureString,
                                   DataFileUse use = DataFileUse::kNeeded);

// The loaders of the game's data files. A file found nowhere reports string 8, and so does a
// sound or chart that is there but cannot be read; a picture that cannot be opened or read
// shows "Failed to open file" or "Failed to load file".
int LoadDataPicture(CDIB& image, const char* name);  // 1 = loaded
int LoadDataChart(CScore& chart, const char* name);  // 1 = loaded (rows appended)
// The handle, -1 on failure; a sound used as kLeftOut says its failure on stderr alone.
int LoadDataSound(CSoundManager& sound, const char* name, DataFileUse use = DataFileUse::kNeeded);

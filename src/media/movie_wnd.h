#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/movie_clip.h"
#include "platform/message_queue.h"
#include "platform/movie_decoder.h"

class CScenePalette;

namespace platform {
class Layer;
struct Platform;
}  // namespace platform

// A movie shown in a layer over the view. It plays one AVI file from its first picture by the
// game's clock, stops, reports its mode and tells the view when the movie has ended. Input
// never stops at the layer: a click on the movie reaches the view at the same place.
class CMovieWnd : public platform::Window {
  public:
    // GetMode's answers.
    static constexpr int kPlaying = 0;
    static constexpr int kStopped = 1;
    static constexpr int kPaused = 2;
    static constexpr int kNoDevice = 4;

    explicit CMovieWnd(platform::Platform& services);
    ~CMovieWnd() override;

    // Opens the clip's file, binds it to the scene palette and decodes its first picture; shown
    // at once when the clip says so. traceName is what the trace calls the movie (its data path).
    // 1 = ready to play.
    int Create(const CMovieClip& clip, platform::Window* parent, unsigned id,
               CScenePalette* palette, const std::string& traceName = "");
    // Plays from the first picture; with notify the view gets WM_MOVIE_DONE at the end. While the
    // game is not the active application it returns 0 and the play starts on activation.
    int Play(int notify);
    int Stop();
    int Pause();
    int Resume();
    int Realize(int background);
    int GetMode() const;
    int Close();
    // Closes the movie and takes its layer off the screen.
    void DestroyWindow();

    // When the next picture or the end of a playing movie is due, by the game's clock.
    bool NextDue(double* due) const;
    // The playing movie whose next picture or end comes first, or null; due tells when.
    static CMovieWnd* FirstDue(double* due);
    // The main window reports whether the game is the active application.
    static void OnActivateApp(bool active);

    intptr_t WindowProc(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;

    CMovieClip m_clip;
    std::string m_alias;  // "movie%d" while a movie is open, else empty

  private:
    enum class State { kStopped, kPlaying, kPaused };

    int Open();
    bool OpenAtFirstPicture();
    bool Rewind();
    void ReadAhead();
    void OnFrameDue();
    void Finish(const char* how);
    bool MapColours(const std::array<platform::Rgb, 256>& entries);
    void Show(const platform::MovieFrame& frame);
    void TraceMovie(const char* what, const std::string& detail) const;
    double Now() const;

    platform::Platform& m_services;
    platform::Window* m_parent = nullptr;
    CScenePalette* m_palette = nullptr;
    std::string m_traceName;
    platform::Layer* m_layer = nullptr;

    std::unique_ptr<platform::MovieDecoder> m_decoder;
    platform::MovieFrame m_current;  // on the screen
    platform::MovieFrame m_next;     // decoded, not yet due
    bool m_hasNext = false;
    bool m_atFirstPicture = false;  // the decoder has given the first picture and nothing more
    const char* m_ending = "done";  // how the movie ends once no picture is left
    double m_endMs = 0;             // from the start of the play
    State m_state = State::kStopped;
    double m_startMs = 0;
    double m_pausedAtMs = 0;
    int m_framesReached = 0;
    int m_notify = 0;
    uintptr_t m_playSerial = 0;  // a notice from an earlier play or a stopped one is stale
    bool m_playOnActivation = false;
    int m_notifyOnActivation = 0;

    // The frame palette seen last and what each of its entries shows as in the scene palette.
    std::array<platform::Rgb, 256> m_mappedPalette{};
    std::array<uint32_t, 256> m_colors{};
    bool m_colorsValid = false;
    std::vector<int> m_sourceColumns;  // the picture's column shown in each column of the layer
    int m_columnsFrameWidth = 0;       // the picture width m_sourceColumns was made for
    platform::MovieFrame m_shown;      // the picture the layer shows, through m_colors
};

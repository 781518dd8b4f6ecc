/*
 * Plays one of six movies over a background picture with its own music, then sends the scene that
 * the table names as next. The entry parameter picks the table row and is kept, since the movie's
 * end, a click, Escape and the clock all decide by it. Movie end, click and clock meet in
 * OnMovieDone, which either replays the ending movie or moves on. The scene owns the movie window
 * and destroys it on leaving.
 */
#include "front/interludes/liaison_scene.h"

#include "app/data_files.h"
#include "app/game_app.h"
#include "app/string_table.h"
#include "media/movie_wnd.h"
#include "platform/messages.h"
#include "scene/scene_ids.h"
#include "view/vw.h"

namespace {

struct Liaison {
    const char* background;
    const char* movie;
    const char* music;
    uint32_t next;
    platform::Rect rect;  // where the movie shows in the view
};

constexpr platform::Rect kFullView{0, 0, 640, 480};

// Indexed by the entry's parameter: 0 the opening, 1 to 4 the stage movies, 5 the ending.
constexpr Liaison kLiaisons[6] = {
    {"Data\\SceneLiaison\\BkgndOP.bmp",
     "Data\\SceneLiaison\\OPF08256.avi",
     "Data\\SceneLiaison\\BgmOP.wav",
     ID_TITLE,
     {64, 48, 576, 432}},
    {"Data\\SceneLiaison\\Bkgnd1.bmp", "Data\\SceneLiaison\\VFW_S1_8.avi",
     "Data\\SceneLiaison\\Bgm1.wav", ID_STAGE1, kFullView},
    {"Data\\SceneLiaison\\Bkgnd2.bmp", "Data\\SceneLiaison\\VFW_S2_8.avi",
     "Data\\SceneLiaison\\Bgm2.wav", ID_STAGE2, kFullView},
    {"Data\\SceneLiaison\\Bkgnd3.bmp", "Data\\SceneLiaison\\VFW_S3_8.avi",
     "Data\\SceneLiaison\\Bgm3.wav", ID_STAGE3, kFullView},
    {"Data\\SceneLiaison\\Bkgnd4.bmp", "Data\\SceneLiaison\\VFW_S4_8.avi",
     "Data\\SceneLiaison\\Bgm4.wav", ID_SCORE_ACCOUNT4, kFullView},
    {"Data\\SceneLiaison\\Bkgnd5.bmp", "Data\\SceneLiaison\\VFW_S5_8.avi",
     "Data\\SceneLiaison\\Bgm5.wav", ID_SCENE_SELECT, kFullView},
};

constexpr int kEndingMovie = 5;
constexpr double kMusicWatchMs = 100;

}  // namespace

CLiaisonScene::~CLiaisonScene() {
    DestroyMovie();
}

// Can be called at any time, with or without a movie, because the pointer is cleared after the
// delete and deleting null does nothing.
void CLiaisonScene::DestroyMovie() {
    delete m_pMovie;
    m_pMovie = nullptr;
}

int CLiaisonScene::Enter(int param) {
    if (!CMenuScene::Enter(param)) return 0;
    if (param < 0 || param > kEndingMovie) return 0;
    m_movieIndex = param;
    const Liaison& liaison = kLiaisons[param];
    CGameApp* app = GameApp();
    CVw* view = app->m_pView;
    view->FillBlack();
    if (!LoadBackground(liaison.background)) return 0;
    RedrawAll();
    if (!SetBgm(liaison.music)) return 0;

    const std::string path = LocateDataFileOrReport(liaison.movie, strings::kDataReadFailed);
    if (path.empty()) return 0;
    // An earlier movie has to go before the pointer is overwritten, or it would leak.
    DestroyMovie();
    m_pMovie = new CMovieWnd(app->Platform());
    const CMovieClip clip(path, 0, &liaison.rect);
    if (!m_pMovie->Create(clip, view, 0, view->GetPalette(), liaison.movie)) {
        DestroyMovie();
        // A movie that is there but cannot be played is as lost to the child as a missing one.
        app->ReportDataError(strings::kDataReadFailed, 0);
        return 0;
    }
    m_pMovie->Play(1);
    PlayBgmOnce();
    app->ShowPointer(0);
    // Only the ending movie needs the clock, as it lasts as long as its music; the others move on
    // when the movie itself is done.
    if (m_movieIndex == kEndingMovie) StartClock(kMusicWatchMs);
    return 1;
}

// For index 5 with music still sounding, the movie starts again and the scene stays. Otherwise the
// table decides: index 2 sends ID_STAGE2. The range check also covers the initial -1.
void CLiaisonScene::OnMovieDone() {
    if (m_movieIndex == kEndingMovie && IsSoundPlaying(m_sounds[0])) {
        if (m_pMovie != nullptr) m_pMovie->Play(1);
        return;
    }
    if (m_movieIndex >= 0 && m_movieIndex <= kEndingMovie) SendScene(kLiaisons[m_movieIndex].next);
}

void CLiaisonScene::StopEverything() {
    StopClock();
    StopBgm();
    if (m_pMovie != nullptr) m_pMovie->Stop();
}

void CLiaisonScene::OnLButtonDown(int, int) {
    // The music stops first, so the ending movie leads straight back to the hub.
    StopEverything();
    OnMovieDone();
}

int CLiaisonScene::OnKeyDown(int key) {
    if (key != platform::VK_ESCAPE) return CMenuScene::OnKeyDown(key);
    StopEverything();
    // Escape during the opening does the same as a click and leads to the title; from the other
    // movies it goes to the hub.
    if (m_movieIndex == 0) {
        OnMovieDone();
    } else {
        SendScene(ID_SCENE_SELECT);
    }
    return 1;
}

// Notices that the ending music has run out while the movie is still going. OnMovieDone then finds
// the music silent and moves on rather than replaying.
void CLiaisonScene::OnTick() {
    if (m_movieIndex != kEndingMovie || IsSoundPlaying(m_sounds[0])) return;
    StopEverything();
    OnMovieDone();
}

int CLiaisonScene::Leave() {
    if (m_movieIndex == kEndingMovie) StopClock();
    CGameApp* app = GameApp();
    app->ShowPointer(1);
    DestroyMovie();
    StopBgm();
    SetBgm(nullptr);
    app->m_pView->FillBlack();
    return CMenuScene::Leave();
}

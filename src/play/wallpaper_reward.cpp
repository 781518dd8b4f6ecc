#include <cstdio>

#include "app/data_files.h"
#include "app/game_app.h"
#include "app/string_table.h"
#include "platform/system.h"
#include "play/overlay_panels.h"
#include "play/play_scene.h"
#include "play/wallpaper.h"

// The stage's wallpaper reward: offered after a good Finish, copied into the wallpaper folder.

namespace {

// The installed picture of a stage; "" for a stage without a wallpaper.
std::string InstalledWallpaper(int stage) {
    const overlay::StagePanels* panels = overlay::PanelsForStage(stage);
    if (panels == nullptr) return {};
    return wallpaper::InstalledPath(platform::WallpaperFolder(), panels->wallpaperName);
}

}  // namespace

int CPlayScene::IsWallpaperInstalled() {
    return platform::FileExists(InstalledWallpaper(stageNumber)) ? 1 : 0;
}

int CPlayScene::InstallWallpaper() {
    const overlay::StagePanels* panels = overlay::PanelsForStage(stageNumber);
    if (panels == nullptr) return 0;
    std::string target = InstalledWallpaper(stageNumber);
    const std::string source =
        LocateDataFileOrReport(wallpaper::SourcePath(panels->wallpaperName).c_str(),
                               strings::kWallpaperMissing, DataFileUse::kOptional);
    if (source.empty()) return 0;
    // A failed copy leaves the wallpaper uninstalled, so it is offered again; a parent learns
    // why nothing appeared from the line on stderr.
    if (!platform::FileExists(target) && !wallpaper::CopyWithoutOverwrite(source, target)) {
        std::fprintf(stderr, "dodoree: the wallpaper %s could not be installed\n", target.c_str());
    }
    return 1;
}

int CPlayScene::IsWallpaperOffered(int points) {
    CGameApp* app = GameApp();
    wallpaper::OfferFacts facts;
    facts.stage = stageNumber;
    facts.points = points;
    facts.easyMode = app->m_playEasy != 0;
    facts.installed = IsWallpaperInstalled() != 0;
    facts.unlockAll = app->m_unlockAll != 0;
    return wallpaper::IsOffered(facts) ? 1 : 0;
}

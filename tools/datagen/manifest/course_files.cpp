// Stages 3 to 5: the eleven courses with their characters, charts and music, and the two still
// screens that lead into them (the score account and the session account).

#include <string>

#include "cast/cast_table.h"
#include "manifest/table_builder.h"

namespace manifest {
namespace {

// Each character's strike: one column of 4 cells, left and right.
void StrikePair(TableBuilder& t, const std::string& stem, int width, int height) {
    // Cells are stacked downwards, so a 150 x 160 cell makes a bitmap 150 wide and 640 high; the
    // size passed in is that of one cell, not of the whole picture.
    t.Sheet(stem + "_L.bmp", width, height, 4);
    t.Sheet(stem + "_R.bmp", width, height, 4);
}

// Lumo's size serves stages 3, 4 and 5 and the rival's size stages 4 and 5, so changing one here
// resizes the sheets of several stages at once.
constexpr int kLumoWidth = 150, kLumoHeight = 160;
constexpr int kTaviWidth = 170, kTaviHeight = 230;
constexpr int kRivalWidth = 200, kRivalHeight = 220;

// Each course adds nine entries: a background, two tunes, four strike sheets and two charts. With
// the four strike sounds that the courses share, the stage comes to 31.
void AddStage3(TableBuilder& t) {
    const std::string s = "Data\\Scene3\\";
    for (int course = 1; course <= 3; ++course) {
        std::string c = "C" + std::to_string(course);
        t.Background(s + c + "_Bkgnd.bmp");
        t.Sound(s + c + "_Bgm.wav");
        t.Sound(s + c + "_Bgm_Easy.wav");
        StrikePair(t, s + c + "_Lumo", kLumoWidth, kLumoHeight);
        StrikePair(t, s + c + "_Tavi", kTaviWidth, kTaviHeight);
        // Charts sit together in the Score folder, so the stage goes into the file name: course 2
        // gives S3_Tavi2.bsq and S3_Tavi2_Easy.bsq.
        std::string chart = "Data\\Score\\S3_Tavi" + std::to_string(course);
        t.Chart(chart + ".bsq");
        t.Chart(chart + "_Easy.bsq");
    }
    for (const char* sound : {"Lumo_L", "Lumo_R", "Tavi_L", "Tavi_R"}) {
        t.Sound(s + sound + ".wav");
    }
}

// The cast table's names go straight into the paths, so renaming a member there also renames the
// files listed here. Each rival gets two charts, one for its own part and one marked _vs_Lumo.
void AddStage4(TableBuilder& t) {
    const std::string s = "Data\\Scene4\\";
    for (const cast::CastMember& rival : cast::kStage4Cast) {
        std::string r = rival.name;
        t.Background(s + r + "_Bkgnd.bmp");
        t.Sound(s + r + "_Bgm.wav");
        StrikePair(t, s + r + "_vs_Lumo", kLumoWidth, kLumoHeight);
        StrikePair(t, s + r + "_Play", kRivalWidth, kRivalHeight);
        t.Sound(s + r + "_vs_Lumo_L.wav");
        t.Sound(s + r + "_vs_Lumo_R.wav");
        t.Chart("Data\\Score\\S4_" + r + "_vs_Lumo.bsq");
        t.Chart("Data\\Score\\S4_" + r + ".bsq");
    }
    t.Sound(s + "Rival_L.wav");
    t.Sound(s + "Rival_R.wav");
}

// Unlike stage 4, a rival has a single chart here, and Lumo's strike sounds are listed once for
// the stage instead of once per rival.
void AddStage5(TableBuilder& t) {
    const std::string s = "Data\\Scene5\\";
    for (const cast::CastMember& rival : cast::kStage5Cast) {
        std::string r = rival.name;
        t.Background(s + r + "_Bkgnd.bmp");
        t.Sound(s + r + "_Bgm.wav");
        StrikePair(t, s + r + "_vs_Lumo", kLumoWidth, kLumoHeight);
        StrikePair(t, s + r + "_Play", kRivalWidth, kRivalHeight);
        t.Chart("Data\\Score\\S5_" + r + ".bsq");
    }
    for (const char* sound : {"Lumo_L", "Lumo_R", "Rival_L", "Rival_R"}) {
        t.Sound(s + sound + ".wav");
    }
}

void AddAccountScreens(TableBuilder& t) {
    t.Background("Data\\SceneAccount\\Bkgnd4.bmp");
    t.Background("Data\\SceneAccount\\Bkgnd5.bmp");
    t.Sheet("Data\\SceneAccount\\OKBtn.bmp", 120, 46, 2);
    t.Sound("Data\\SceneAccount\\Bgm.wav");

    const std::string s = "Data\\SessionAccount\\";
    // Play buttons: normal, highlighted, playing. The run button: normal, highlighted.
    t.Sheet(s + "LumoPlayBtn1.bmp", 150, 70, 3);
    t.Sheet(s + "SessionPlayBtn.bmp", 200, 70, 3);
    // Its corner stands at (558, 13), so 82 px is all the width the screen leaves it.
    t.Sheet(s + "RunBtn.bmp", 82, 60, 2);
    // Page names run from S4S1 to S5S4. A stage 4 page lists three sounds and a stage 5 page only
    // the rival's, which makes 4 x 3 + 4 x 1 = 16 sounds.
    for (int stage = 4; stage <= 5; ++stage) {
        for (int session = 1; session <= 4; ++session) {
            std::string page = s + "S" + std::to_string(stage) + "S" + std::to_string(session);
            t.Background(page + "_Bkgnd.bmp");
            t.Sheet(page + "_Btn.bmp", 120, 70, 3);
            if (stage == 4) t.Sound(page + "_Lumo.wav");
            t.Sound(page + "_Rival.wav");
            if (stage == 4) t.Sound(page + "_Session.wav");
        }
    }
}

}  // namespace

// Entries are appended in call order, and that order carries through to the manifest's own list.
void AddCourseFiles(TableBuilder& t) {
    AddStage3(t);
    AddStage4(t);
    AddStage5(t);
    AddAccountScreens(t);
}

}  // namespace manifest

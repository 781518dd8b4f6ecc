// The game with one extra scene, the beacon, in place of the opening: a test build only.
#include "app/game_app.h"
#include "app/launcher.h"
#include "game/beacon_scene.h"
#include "scene/scene_ids.h"

int main(int argc, char** argv) {
    BeaconScene beacon;
    return RunDodoree(argc, argv, [&](CGameApp& app) { app.ReplaceScene(ID_OPENING, &beacon); });
}

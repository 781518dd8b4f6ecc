/*
 * Stands in for a real scene in tests: it counts ticks, stores keys, clicks and hovers in order of
 * arrival, and lets the test choose what Enter and OnClick return. Enter and Leave also go to an
 * optional log.
 */
#pragma once

#include <string>
#include <vector>

#include "scene/scene.h"

// A scene that writes down what reaches it.
class RecordingScene : public CScene {
  public:
    explicit RecordingScene(std::string name = "scene", std::vector<std::string>* log = nullptr)
        : name_(std::move(name)), log_(log) {}

    int Enter(int param) override {
        Note("enter " + std::to_string(param));
        // A refusal by the base class wins over enterResult; the log line is written either way.
        if (!CScene::Enter(param)) return 0;
        return enterResult;
    }
    int Leave() override {
        Note("leave");
        return CScene::Leave();
    }
    void OnTick() override { ++ticks; }
    int OnKeyDown(int key) override {
        keys.push_back(key);
        return 1;
    }
    int OnClick(CSprite* sprite) override {
        clicks.push_back(sprite);
        return clickResult;
    }
    int OnHover(CSprite* sprite, int over) override {
        hovers.emplace_back(sprite, over);
        return 0;
    }

    int enterResult = 1;
    int clickResult = 0;
    int ticks = 0;
    std::vector<int> keys;
    std::vector<CSprite*> clicks;
    std::vector<std::pair<CSprite*, int>> hovers;

  private:
    void Note(const std::string& what) {
        if (log_ != nullptr) log_->push_back(name_ + " " + what);
    }
    std::string name_;
    // Not owned, so it must outlive the scene. Scenes sharing one log show their common order,
    // told apart by name_.
    std::vector<std::string>* log_;
};

#pragma once

#include <array>

#include "scene/scene.h"

// The replay gallery: thirteen recorded pieces, one button each, open once the current child
// has reached their stage; a click plays one once, its button showing a "playing" look and a
// note bobbing above it; a second click on it stops it.
class CReplayScene : public CMenuScene {
  public:
    static constexpr int kEntries = 13;
    struct Entry {
        CPhasedSprite* button = nullptr;
        int sound = -1;
        int open = -1;
    };

    int Enter(int param) override;
    int Leave() override;
    void OnLButtonDown(int x, int y) override;
    void OnLButtonUp(int x, int y) override;
    int OnKeyDown(int key) override;
    void OnTick() override;
    int OnClick(CSprite* sprite) override;
    int OnHover(CSprite* sprite, int over) override;

    void ApplyLooks(CPhasedSprite* target, int look);
    int StartRecording(CPhasedSprite* button);
    void StopRecording();
    int IsRecordingPlaying();
    int IsRecordingButton(const CSprite* sprite) const;
    // Whether entry n is open for the current child.
    static bool IsOpen(int entry);

    std::array<Entry, kEntries> m_entries{};
    CPhasedSprite* m_pReturn = nullptr;
    int m_currentSound = -1;
    CPhasedSprite* m_pPlaying = nullptr;
    CPhasedSprite* m_pNote = nullptr;  // bobs above the button whose piece plays
    int m_noteTicks = 0;

  private:
    int EntryOf(const CSprite* sprite) const;
    // The piece has ended or was stopped: every button back in its place, the note hidden.
    void EndPlaying();
    void ShowNoteOver(int entry);
    int BackToHub();
};

#pragma once

#include "platform/message_queue.h"

// The top-level window: hosts the view, routes scene commands to the application, follows the
// application's activation and closes the game.
class CFrm : public platform::Window {
  public:
    CFrm() = default;
    ~CFrm() override;

    // Creates the view and hands it to the application.
    int Create();
    // Destroys the window: the view goes first, then the quit message is posted and the window
    // object deletes itself after its last message.
    void DestroyWindow();

    intptr_t WindowProc(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;

  private:
    void OnActivateApp(int active);
    // The desktop asked to close: the exit questions, the clock paused meanwhile.
    void OnCloseRequest();

    bool m_destroying = false;
};

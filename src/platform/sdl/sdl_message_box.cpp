// The game's message boxes on the real backend: drawn as a layer of the screen, answered with
// the mouse, Enter and Escape, and closed as Cancel when a stop request arrives meanwhile.

#include <SDL.h>

#include "platform/message_box_face.h"
#include "platform/screen.h"
#include "platform/script.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_display.h"
#include "platform/stop_signals.h"

namespace platform {

namespace {

constexpr int kPollMs = 50;  // a stop request is seen within this

}  // namespace

int SdlBackend::AnswerOf(const SDL_Event& event, const MessageBoxFace& face, bool okCancel,
                         int* highlighted) {
    const int count = okCancel ? 2 : 1;
    switch (event.type) {
        case SDL_KEYDOWN:
            switch (event.key.keysym.sym) {
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                case SDLK_SPACE:
                    return *highlighted;
                case SDLK_ESCAPE:
                    return okCancel ? MessageBoxFace::kCancel : MessageBoxFace::kOk;
                case SDLK_LEFT:
                case SDLK_RIGHT:
                case SDLK_TAB:
                    *highlighted = (*highlighted + 1) % count;
                    return -1;
                default:
                    return -1;
            }
        case SDL_MOUSEMOTION: {
            const ViewPoint p = display_->ToView(event.motion.x, event.motion.y);
            const int over = p.inView ? face.ButtonAt(p.x, p.y) : -1;
            if (over >= 0) *highlighted = over;
            return -1;
        }
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return -1;
            const ViewPoint p = display_->ToView(event.button.x, event.button.y);
            return p.inView ? face.ButtonAt(p.x, p.y) : -1;
        }
        case SDL_WINDOWEVENT:
            // A close request while a box is up waits for no answer: the box is a question already.
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return -1;
            Translate(event);  // the window still redraws; the game's input waits
            return -1;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            Translate(event);  // the window still redraws; the game's input waits
            return -1;
        default:
            return -1;
    }
}

bool SdlBackend::MessageBox(const std::string& text, Buttons buttons) {
    bool ok = false;
    if (script_ && script_->TakeAnswer(&ok)) return ok;
    if (StopRequested()) return false;  // the game is ending: no box, Cancel

    const bool okCancel = buttons != Buttons::kOk;
    int highlighted = MessageBoxFace::kOk;
    int drawn = -1;
    MessageBoxFace face;
    Layer* layer = nullptr;
    // The player needs the pointer while the box is up.
    if (captured_) SDL_CaptureMouse(SDL_FALSE);
    SDL_ShowCursor(SDL_ENABLE);
    int answer = -1;
    while (answer < 0) {
        if (drawn != highlighted) {
            face = ComposeMessageBox(text, buttons, highlighted);
            if (layer == nullptr) layer = screen_.CreateLayer(face.rect);
            layer->pixels = face.pixels;
            screen_.LayerChanged(layer, face.rect);
            drawn = highlighted;
            ShowChanges();
        }
        if (StopRequested()) {
            answer = MessageBoxFace::kCancel;
            break;
        }
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, kPollMs)) {
            answer = AnswerOf(event, face, okCancel, &highlighted);
            if (redraw_) ShowChanges();
        }
    }
    screen_.DestroyLayer(layer);
    SDL_ShowCursor(pointerShown_ ? SDL_ENABLE : SDL_DISABLE);
    if (captured_) SDL_CaptureMouse(SDL_TRUE);
    ShowChanges();
    return answer == MessageBoxFace::kOk;
}

}  // namespace platform

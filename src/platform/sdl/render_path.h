#pragma once

#include <string>

struct SDL_Window;

namespace platform {

// How the window's picture is drawn: by the processor straight into the window's memory, or
// through the graphics card's OpenGL.
enum class RenderPath { kSoftware, kAccelerated };

// What the machine says about its graphics before any renderer exists.
struct RenderFacts {
    std::string videoDriver;   // SDL's video driver: "x11", "wayland", "dummy" ...
    std::string renderDriver;  // the renderer the user named (SDL_RENDER_DRIVER); empty: none
    bool renderNode = false;   // a DRI render node this user may open
    // The X server lets programs draw on the card (it offers DRI3, DRI2 or NV-GLX).
    bool directRendering = false;
};

// OpenGL without a card is emulated on the processor and costs far more than SDL's own drawing,
// and creating a context only to find that out takes longer than the rest of the start together.
// So on X the card is used only when it is known to be there; a renderer the user named wins.
RenderPath ChooseRenderPath(const RenderFacts& facts);

// The facts of this machine for a window SDL has made.
RenderFacts ReadRenderFacts(SDL_Window* window);

}  // namespace platform

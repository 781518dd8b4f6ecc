#include "platform/sdl/render_path.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <unistd.h>

#include <filesystem>

namespace platform {

namespace {

bool HasRenderNode() {
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", failed)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 && access(entry.path().c_str(), R_OK | W_OK) == 0)
            return true;
    }
    return false;
}

// Asks the X server SDL talks to through the X library SDL has already loaded: a virtual
// server (Xvfb, most remote desktops) offers none of these even on a machine with a card.
bool HasDirectRendering(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    void* library = SDL_LoadObject("libX11.so.6");
    if (library == nullptr) return false;
    using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
    auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(library, "XQueryExtension"));
    bool found = false;
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        if (query != nullptr && query(info.info.x11.display, extension, &opcode, &event, &error))
            found = true;
    }
    SDL_UnloadObject(library);
    return found;
}

}  // namespace

RenderPath ChooseRenderPath(const RenderFacts& facts) {
    if (facts.renderDriver == "software") return RenderPath::kSoftware;
    if (!facts.renderDriver.empty()) return RenderPath::kAccelerated;
    if (facts.videoDriver == "x11") {
        return facts.renderNode && facts.directRendering ? RenderPath::kAccelerated
                                                         : RenderPath::kSoftware;
    }
    // Without a window system there is no card to draw with; a compositor (Wayland, KMS) is
    // asked for its renderer, and an emulated one is still found out afterwards.
    if (facts.videoDriver == "dummy" || facts.videoDriver == "offscreen")
        return RenderPath::kSoftware;
    return RenderPath::kAccelerated;
}

RenderFacts ReadRenderFacts(SDL_Window* window) {
    RenderFacts facts;
    const char* video = SDL_GetCurrentVideoDriver();
    facts.videoDriver = video != nullptr ? video : "";
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    for (const char* c = named; c != nullptr && *c != '\0'; ++c)
        facts.renderDriver += static_cast<char>(SDL_tolower(*c));  // SDL takes any case
    facts.renderNode = HasRenderNode();
    // Only worth a question to the server when there is a card to draw on.
    facts.directRendering = facts.renderNode && HasDirectRendering(window);
    return facts;
}

}  // namespace platform

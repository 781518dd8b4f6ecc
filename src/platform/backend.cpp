/*
 * Builds the services the game runs on, headless or over SDL, and returns them as one Backend that
 * owns the parts behind them. CreateBackend picks the run type, and StartRun constructs it and
 * calls its Start. Start goes in a fixed order: script, backend, sound device, trace, and last
 * services_, which is put together from those parts. When a step fails, the half-built run is
 * destroyed and the caller gets null.
 */
#include "platform/backend.h"

#include <cerrno>
#include <cstring>

#include "platform/display_preference.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_sound_device.h"
#include "platform/screen.h"
#include "platform/script.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_sound_device.h"
#include "platform/stop_signals.h"
#include "platform/trace.h"

namespace platform {

namespace {

// Parts every backend has: the screen, the script being played and the trace.
struct CommonParts {
    Screen screen;
    // Stays null in a real run without a script path, and CreateSdlBackend is then given that
    // null.
    std::unique_ptr<ScriptPlayer> script;
    std::unique_ptr<Trace> trace;
    // Set only when LoadScript fails, so that a caller can tell a refused script from a failing
    // display or trace.
    bool badScript = false;

    // Without a script the headless run plays an empty one, which ends as any script without
    // "end" does; the real backend then simply waits for the player.
    bool Load(const PlatformOptions& options, std::string* error) {
        Script parsed;
        if (options.scriptPath.empty()) {
            if (!options.headless) return true;
            ParseScript("", &parsed, error);
        } else if (!LoadScript(options.scriptPath, &parsed, error)) {
            *error = "the script " + options.scriptPath + ", " + *error;
            badScript = true;
            return false;
        }
        script = std::make_unique<ScriptPlayer>(std::move(parsed), screen, options.shotsFolder);
        return true;
    }

    bool OpenTrace(const PlatformOptions& options, Clock& clock, std::string* error) {
        // No path is a success without a trace: trace stays null, and users of the service have to
        // test for that.
        if (options.tracePath.empty()) return true;
        // Cleared so that the message below cannot name an error left over from an earlier call.
        errno = 0;
        trace = std::make_unique<Trace>(clock, options.tracePath);
        if (trace->IsOpen()) return true;
        *error = "cannot write the trace " + options.tracePath + ": " + std::strerror(errno);
        return false;
    }
};

class HeadlessRun : public Backend {
  public:
    bool Start(const PlatformOptions& options, std::string* error) {
        if (!parts_.Load(options, error)) return false;
        backend_ = std::make_unique<HeadlessBackend>(parts_.script.get());
        sound_ = std::make_unique<HeadlessSoundDevice>(*backend_);
        // The trace takes its time from the backend, which serves as its Clock, so it cannot be
        // opened earlier.
        if (!parts_.OpenTrace(options, *backend_, error)) return false;
        services_.reset(new Platform{*backend_, *backend_, *backend_, *sound_, *backend_,
                                     parts_.screen, parts_.trace.get(), true});
        return true;
    }

    bool BadScript() const { return parts_.badScript; }

  private:
    // Members are destroyed in reverse order, so the script outlives the backend that was given a
    // bare pointer to it. The sound device, built on the backend, goes first.
    CommonParts parts_;
    std::unique_ptr<HeadlessBackend> backend_;
    std::unique_ptr<HeadlessSoundDevice> sound_;
};

class RealRun : public Backend {
  public:
    bool Start(const PlatformOptions& options, std::string* error) {
        if (!parts_.Load(options, error)) return false;
        // Without --windowed and with no stored choice, the fallback true makes windowed false, so
        // a first run fills the screen.
        SdlOptions sdl;
        // --windowed wins for one run; else the last choice of F11 or Alt+Enter.
        sdl.windowed = options.windowed || !ReadFullScreenPreference(true);
        backend_ = CreateSdlBackend(sdl, parts_.screen, parts_.script.get(), error);
        if (backend_ == nullptr) return false;
        sound_ = std::make_unique<SdlSoundDevice>();
        if (!parts_.OpenTrace(options, *backend_, error)) return false;
        services_.reset(new Platform{*backend_, *backend_, *backend_, *sound_, *backend_,
                                     parts_.screen, parts_.trace.get(), false});
        return true;
    }

    bool BadScript() const { return parts_.badScript; }

  private:
    CommonParts parts_;
    std::unique_ptr<SdlBackend> backend_;
    std::unique_ptr<SdlSoundDevice> sound_;
};

}  // namespace

namespace {

// Run must be the concrete type, because Start and BadScript are not part of Backend. badScript is
// written only on failure; after a success the caller's value is unchanged.
template <typename Run>
std::unique_ptr<Backend> StartRun(const PlatformOptions& options, std::string* error,
                                  bool* badScript) {
    auto run = std::make_unique<Run>();
    if (run->Start(options, error)) return run;
    if (badScript != nullptr) *badScript = run->BadScript();
    return nullptr;
}

}  // namespace

std::unique_ptr<Backend> CreateBackend(const PlatformOptions& options, std::string* error,
                                       bool* badScript) {
    InstallStopSignals();
    if (options.headless) return StartRun<HeadlessRun>(options, error, badScript);
    return StartRun<RealRun>(options, error, badScript);
}

}  // namespace platform

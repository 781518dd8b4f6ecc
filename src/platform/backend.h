#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"

namespace platform {

// The platform options of the command line (never game settings).
struct PlatformOptions {
    bool headless = false;
    bool windowed = false;
    std::string scriptPath;
    std::string tracePath;
    std::string shotsFolder = ".";
};

// One backend with everything it owns: the services, the screen, the script and the trace.
class Backend {
  public:
    virtual ~Backend() = default;
    Platform& Services() { return *services_; }

  protected:
    std::unique_ptr<Platform> services_;
};

// Starts the headless or the real backend; null with a message in error when it cannot start.
// *badScript (when given) then says whether the run script was what it refused.
std::unique_ptr<Backend> CreateBackend(const PlatformOptions& options, std::string* error,
                                       bool* badScript = nullptr);

}  // namespace platform

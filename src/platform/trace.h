#pragma once

#include <cstdio>
#include <string>

namespace platform {

class Clock;

// The run's trace: one event a line, "MS EVENT ...", flushed as it goes.
class Trace {
  public:
    Trace(Clock& clock, const std::string& path);
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;
    bool IsOpen() const { return file_ != nullptr; }
    void Event(const std::string& event);

  private:
    Clock& clock_;
    std::FILE* file_ = nullptr;
};

}  // namespace platform

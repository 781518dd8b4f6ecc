/*
 * Writes events to a text file, each stamped with the clock's milliseconds and flushed at once; if
 * the file cannot be opened, events are dropped.
 */
#include "platform/trace.h"

#include "platform/platform.h"

namespace platform {

Trace::Trace(Clock& clock, const std::string& path) : clock_(clock) {
    file_ = std::fopen(path.c_str(), "w");
}

Trace::~Trace() {
    if (file_ != nullptr) std::fclose(file_);
}

void Trace::Event(const std::string& event) {
    if (file_ == nullptr) return;
    std::fprintf(file_, "%u %s\n", clock_.Milliseconds(), event.c_str());
    std::fflush(file_);
}

}  // namespace platform

#pragma once

// Ways to make file operations fail that work for root too (CI runs as root, for whom mode 000
// and read-only folders fail nothing).

#include <functional>

// While it lives, writes past `bytes` in any file fail with EFBIG (SIGXFSZ ignored, as the game
// does) instead of going through.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    unsigned long oldSoft_;
    void (*oldHandler_)(int);
};

// Runs check in a child process with the uid and gid of nobody (65534) when the test runs as
// root, else as it is; true when check returned true. Files the check needs must be reachable
// by that user.
bool RunUnprivileged(const std::function<bool()>& check);

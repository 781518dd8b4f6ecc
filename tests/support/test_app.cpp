/*
 * Builds an application on test devices and drives it by hand through the process-wide message
 * queue. The constructor points the XDG variables at a new folder before it creates the app; Start
 * initialises it, and TickAt then moves time on and dispatches what is queued. Queue and
 * environment outlive each TestApp, so the queue is emptied at both ends.
 */
#include "support/test_app.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/message_queue.h"
#include "platform/messages.h"
#include "view/vw.h"

namespace fs = std::filesystem;

bool TestServices::MessageBox(const std::string& text, platform::Buttons buttons) {
    boxes.push_back(text);
    // Without a queued answer an OK-only box returns true and other boxes return false.
    if (answers.empty()) return buttons == platform::Buttons::kOk;
    bool ok = answers.front();
    answers.pop_front();
    return ok;
}

TestApp::TestApp() {
    static int counter = 0;
    folder = (fs::temp_directory_path() /
              ("dodoree-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                 .string();
    fs::remove_all(folder);
    fs::create_directories(folder);
    ::setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);  // the play history
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    trace = std::make_unique<platform::Trace>(clock, folder + "/trace.txt");
    // services appears three times because it is event pump, input and dialogs in one object.
    platform.reset(new platform::Platform{clock, services, services, sound, services, screen,
                                          trace.get(), true});
    app = std::make_unique<CGameApp>(*platform);
    // Messages left by an earlier test of the same program mean nothing here.
    platform::Message stale;
    while (platform::Queue().Take(&stale)) {
    }
}

TestApp::~TestApp() {
    // The app goes before the queue is drained, so messages it may post while being destroyed are
    // dropped too.
    app.reset();
    platform::Message stale;
    while (platform::Queue().Take(&stale)) {
    }
    fs::remove_all(folder);
}

bool TestApp::Start() {
    if (!app->InitInstance()) return false;
    platform::Message startup;
    while (platform::Queue().Take(&startup)) {
    }
    return true;
}

void TestApp::DispatchAll() {
    platform::MessageQueue& queue = platform::Queue();
    platform::Message m;
    // Peeking first lets a quit message stay in the queue, along with those behind it. Messages
    // posted by a handler are dispatched in the same call.
    while (queue.Peek(&m, 0, 0, platform::MessageQueue::PeekMode::kLeave)) {
        if (m.target == nullptr && m.msg == platform::WM_QUIT) return;
        queue.Take(&m);
        queue.Dispatch(m);
    }
}

void TestApp::TickAt(uint32_t ms) {
    // The time is set before the message is posted, so its handler sees the new time. Messages
    // queued earlier are dispatched first, also at that time.
    clock.now = ms;
    platform::Queue().Post(app->m_pView, platform::WM_TIMER, CVw::kClockTimer, 0);
    DispatchAll();
}

std::vector<std::string> TestApp::TraceLines() const {
    std::vector<std::string> lines;
    std::ifstream in(folder + "/trace.txt");
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

int TestApp::CountTraced(const std::string& event) const {
    int count = 0;
    for (const std::string& line : TraceLines()) {
        // Each match adds 1. The line must be longer than event: "100 enter 3" counts for "enter
        // 3", a bare "enter 3" does not.
        count += line.size() > event.size() &&
                 line.compare(line.size() - event.size(), event.size(), event) == 0;
    }
    return count;
}

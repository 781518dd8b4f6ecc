#include "media/movie_wnd.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "image/scene_palette.h"
#include "platform/differing_span.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "platform/trace.h"

namespace {

// One alias number for every movie opened in the run; it never goes back.
int nextAliasNumber = 0;
// Whether the game is the active application; a movie refuses to start while it is not.
bool appActive = true;
// Every movie window that exists, so the loop can wake for the one due first.
std::vector<CMovieWnd*> movieWindows;

constexpr uintptr_t kCompleted = 1;  // the notice's code for a movie played to its end

// A picture's changed rows are sent in bands of neighbouring rows. A band is cut where rows stay
// the same, or where its box would take in this many unchanged pixels more than the next row's
// change; never into more bands than kMostBands, so that the screen keeps them apart.
constexpr int kMostBands = 8;
constexpr int kUnchangedToCut = 2048;

int BandArea(const platform::Rect& r) {
    return r.Width() * r.Height();
}

}  // namespace

CMovieWnd::CMovieWnd(platform::Platform& services) : m_services(services) {
    movieWindows.push_back(this);
}

CMovieWnd::~CMovieWnd() {
    DestroyWindow();
    movieWindows.erase(std::remove(movieWindows.begin(), movieWindows.end(), this),
                       movieWindows.end());
}

double CMovieWnd::Now() const {
    return m_services.clock.Milliseconds();
}

// "movie start ALIAS NAME", "movie end ALIAS HOW FRAMES NAME".
void CMovieWnd::TraceMovie(const char* what, const std::string& detail) const {
    if (m_services.trace == nullptr) return;
    m_services.trace->Event(std::string("movie ") + what + " " + m_alias + " " + detail +
                            (detail.empty() ? "" : " ") + m_traceName);
}

int CMovieWnd::Create(const CMovieClip& clip, platform::Window* parent, unsigned,
                      CScenePalette* palette, const std::string& traceName) {
    if (!clip.IsValid() || m_layer != nullptr) return 0;
    m_clip = clip;
    m_parent = parent;
    m_traceName = traceName.empty() ? clip.m_path : traceName;
    m_layer = m_services.screen.CreateLayer(m_clip.m_rect);
    m_layer->visible = false;
    // The movie's colours are shown as the nearest of the scene's, so a movie cannot recolour
    // whatever of the scene stays visible around it.
    m_palette = palette;
    if (!Open() || palette == nullptr || palette->GetEntryCount() == 0) {
        Close();
        return 0;
    }
    Show(m_current);
    if (m_clip.m_showOnCreate) {
        m_layer->visible = true;
        m_services.screen.LayerChanged(m_layer, m_layer->rect);
    }
    return 1;
}

int CMovieWnd::Open() {
    m_alias = "movie" + std::to_string(nextAliasNumber++);
    return OpenAtFirstPicture() ? 1 : 0;
}

// The file opened afresh and its first picture decoded as the current one.
bool CMovieWnd::OpenAtFirstPicture() {
    m_decoder = platform::MovieDecoder::Open(m_clip.m_path, nullptr);
    m_atFirstPicture =
        m_decoder != nullptr && m_decoder->Next(&m_current) == platform::MovieDecoder::Step::kFrame;
    return m_atFirstPicture;
}

// The decoder back at the first picture, which is then the current one.
bool CMovieWnd::Rewind() {
    return m_atFirstPicture || OpenAtFirstPicture();
}

// Decodes the picture after the current one; when there is none, the end is set: the stream's
// length for a clean end, the end of the last good picture for a broken one, never less than one
// picture's time.
void CMovieWnd::ReadAhead() {
    m_atFirstPicture = false;
    const platform::MovieDecoder::Step step = m_decoder->Next(&m_next);
    m_hasNext = step == platform::MovieDecoder::Step::kFrame;
    if (m_hasNext) return;
    const double pictureMs = m_decoder->FrameMs();
    const double lastEnd = m_current.timeMs + pictureMs;
    if (step == platform::MovieDecoder::Step::kEnd) {
        m_ending = "done";
        m_endMs = m_decoder->DurationMs() > 0 ? m_decoder->DurationMs() : lastEnd;
    } else {
        m_ending = "error";
        m_endMs = lastEnd;
    }
    m_endMs = std::max(m_endMs, pictureMs);
}

int CMovieWnd::Play(int notify) {
    if (m_alias.empty() || m_decoder == nullptr) return 0;
    if (!appActive) {
        m_playOnActivation = true;
        m_notifyOnActivation = notify;
        return 0;
    }
    m_playOnActivation = false;
    if (!m_layer->visible) {
        m_layer->visible = true;
        m_services.screen.LayerChanged(m_layer, m_layer->rect);
    }
    if (GetMode() == kPlaying) Stop();
    if (!Rewind()) return 0;
    ++m_playSerial;
    m_notify = notify;
    m_state = State::kPlaying;
    m_startMs = Now();
    m_framesReached = 1;
    Show(m_current);
    TraceMovie("start", "");
    ReadAhead();
    return 1;
}

int CMovieWnd::Stop() {
    // Whatever notice is still on its way belongs to a play that is over.
    ++m_playSerial;
    m_playOnActivation = false;
    if (GetMode() != kPlaying) return 1;
    Finish("stop");
    return 1;
}

int CMovieWnd::Pause() {
    if (GetMode() != kPlaying) return 1;
    m_pausedAtMs = Now();
    m_state = State::kPaused;
    return 1;
}

int CMovieWnd::Resume() {
    if (GetMode() != kPaused) return 1;
    // The time spent paused does not count: every picture keeps its place after the start.
    m_startMs += Now() - m_pausedAtMs;
    m_state = State::kPlaying;
    m_notify = 1;
    return 1;
}

int CMovieWnd::Realize(int) {
    return 1;  // the colours are mapped to the scene palette as each picture is shown
}

int CMovieWnd::GetMode() const {
    if (m_layer == nullptr || m_alias.empty()) return kNoDevice;
    switch (m_state) {
        case State::kPlaying:
            return kPlaying;
        case State::kPaused:
            return kPaused;
        default:
            return kStopped;
    }
}

int CMovieWnd::Close() {
    if (m_alias.empty()) return 0;
    Stop();
    m_decoder.reset();
    m_hasNext = false;
    m_alias.clear();
    return 1;
}

void CMovieWnd::DestroyWindow() {
    Close();
    if (m_layer != nullptr) m_services.screen.DestroyLayer(m_layer);
    m_layer = nullptr;
    platform::Queue().Forget(this);
}

bool CMovieWnd::NextDue(double* due) const {
    if (m_state != State::kPlaying) return false;
    *due = m_startMs + (m_hasNext ? m_next.timeMs : m_endMs);
    return true;
}

CMovieWnd* CMovieWnd::FirstDue(double* due) {
    CMovieWnd* first = nullptr;
    for (CMovieWnd* window : movieWindows) {
        double when = 0;
        if (!window->NextDue(&when) || (first != nullptr && when >= *due)) continue;
        first = window;
        *due = when;
    }
    return first;
}

void CMovieWnd::OnActivateApp(bool active) {
    appActive = active;
    if (!active) return;
    const std::vector<CMovieWnd*> windows = movieWindows;
    for (CMovieWnd* window : windows) {
        if (window->m_playOnActivation) window->Play(window->m_notifyOnActivation);
    }
}

// Every picture that has fallen due is decoded; after a stall only the latest of them is shown.
void CMovieWnd::OnFrameDue() {
    if (m_state != State::kPlaying) return;
    // Times are compared as the loop computes them, start + offset, so both agree to the bit.
    const double now = Now();
    bool changed = false;
    while (m_hasNext && m_startMs + m_next.timeMs <= now) {
        std::swap(m_current, m_next);
        ++m_framesReached;
        changed = true;
        ReadAhead();
    }
    if (changed) Show(m_current);
    if (!m_hasNext && m_startMs + m_endMs <= now) {
        Finish(m_ending);
        if (m_notify) {
            platform::Queue().Post(this, platform::MM_MCINOTIFY, kCompleted,
                                   static_cast<intptr_t>(m_playSerial));
        }
    }
}

void CMovieWnd::Finish(const char* how) {
    m_state = State::kStopped;
    TraceMovie("end", std::string(how) + " " + std::to_string(m_framesReached));
}

// The scene colour each entry of the picture's palette shows as; true when any entry shows
// otherwise than before.
bool CMovieWnd::MapColours(const std::array<platform::Rgb, 256>& entries) {
    if (m_colorsValid && entries == m_mappedPalette) return false;
    platform::Rgb scene[256];
    m_palette->GetEntries(scene);
    bool recoloured = !m_colorsValid;
    for (int i = 0; i < 256; ++i) {
        const platform::Rgb& c = entries[i];
        if (m_colorsValid && c == m_mappedPalette[i]) continue;
        const int nearest = m_palette->GetNearestIndex(c.r, c.g, c.b);
        const platform::Rgb& s = scene[nearest < 0 ? 0 : nearest];
        const uint32_t shown = 0xFF000000u | (uint32_t{s.r} << 16) | (uint32_t{s.g} << 8) | s.b;
        recoloured |= shown != m_colors[i];
        m_colors[i] = shown;
    }
    m_mappedPalette = entries;
    m_colorsValid = true;
    return recoloured;
}

void CMovieWnd::Show(const platform::MovieFrame& frame) {
    if (m_layer == nullptr || m_palette == nullptr || frame.width <= 0 || frame.height <= 0) return;
    // Where the indices equal those shown, in colours that show as before, nothing is painted.
    const bool recoloured = MapColours(frame.palette);
    const bool comparable = !recoloured && m_shown.pixels != nullptr &&
                            m_shown.width == frame.width && m_shown.height == frame.height;
    // Nearest-neighbour scaling when the picture and the rectangle differ in size.
    const int width = m_layer->rect.Width();
    const int height = m_layer->rect.Height();
    if (m_columnsFrameWidth != frame.width) {
        m_sourceColumns.resize(width);
        for (int x = 0; x < width; ++x)
            m_sourceColumns[x] = static_cast<int>(static_cast<int64_t>(x) * frame.width / width);
        m_columnsFrameWidth = frame.width;
    }
    const bool sameWidth = width == frame.width;
    const platform::Rect& r = m_layer->rect;
    platform::Rect band;
    int bands = 0;
    const auto send = [&] {
        if (m_layer->visible && !band.IsEmpty()) m_services.screen.LayerAreaChanged(m_layer, band);
        if (!band.IsEmpty()) ++bands;
        band = platform::Rect{};
    };
    // Past the last band allowed, the band grows over whatever follows.
    const auto cut = [&] {
        if (bands + 2 <= kMostBands) send();
    };
    for (int y = 0; y < height; ++y) {
        const int sy = static_cast<int>(static_cast<int64_t>(y) * frame.height / height);
        const uint8_t* source = frame.Row(sy);
        // The layer's columns [from, to) that show the changed part of the picture's row.
        int from = 0, to = width;
        if (comparable) {
            int first = 0, last = 0;
            if (!platform::DifferingSpan(source, m_shown.Row(sy), frame.width, &first, &last)) {
                cut();
                continue;
            }
            if (sameWidth) {
                from = first;
                to = last + 1;
            } else {
                from = static_cast<int>(
                    std::lower_bound(m_sourceColumns.begin(), m_sourceColumns.end(), first) -
                    m_sourceColumns.begin());
                to = static_cast<int>(
                    std::upper_bound(m_sourceColumns.begin(), m_sourceColumns.end(), last) -
                    m_sourceColumns.begin());
            }
        }
        uint32_t* out = &m_layer->pixels[static_cast<size_t>(y) * width];
        // Two forms of one loop: a picture of the layer's own width needs no column table.
        const auto paint = [&](auto column) {
            uint32_t differs = 0;
            for (int x = from; x < to; ++x) {
                const uint32_t c = m_colors[source[column(x)]];
                differs |= out[x] ^ c;
                out[x] = c;
            }
            return differs;
        };
        const uint32_t differs = sameWidth ? paint([](int x) { return x; })
                                           : paint([this](int x) { return m_sourceColumns[x]; });
        if (differs == 0) {
            cut();
            continue;
        }
        const platform::Rect row{r.left + from, r.top + y, r.left + to, r.top + y + 1};
        if (!band.IsEmpty() &&
            BandArea(band.Union(row)) - BandArea(band) - BandArea(row) > kUnchangedToCut)
            cut();
        band = band.Union(row);
    }
    send();
    m_shown = frame;
    m_layer->opaque = true;  // every colour above is solid
}

intptr_t CMovieWnd::WindowProc(uint32_t msg, uintptr_t wParam, intptr_t lParam) {
    switch (msg) {
        case platform::WM_MOVIE_FRAME:
            OnFrameDue();
            return 0;
        case platform::MM_MCINOTIFY:
            if (wParam != kCompleted || static_cast<uintptr_t>(lParam) != m_playSerial ||
                m_parent == nullptr)
                return 0;
            // The last thing done here: the scene may delete this window while it handles it.
            platform::Queue().Send(m_parent, platform::WM_MOVIE_DONE, 0, 0);
            return 0;
        default:
            return 0;
    }
}

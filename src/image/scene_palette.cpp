/*
 * Keeps an ordered list of colours and finds the entry nearest to a given one. Image colour tables
 * and RIFF palette files both end in CreatePalette, the one place that fills the entries and the
 * exact-colour map, so the two agree. Lookups try the map first and compare entry by entry only
 * when it misses. LoadStream and SaveStream share one record layout: version, count, then four
 * bytes per entry.
 */
#include "image/scene_palette.h"

#include <fstream>
#include <istream>
#include <ostream>

#include "image/byte_io.h"
#include "image/riff_reader.h"

namespace {
constexpr uint32_t kPalForm = FourCC('P', 'A', 'L', ' ');
constexpr uint32_t kDataChunk = FourCC('d', 'a', 't', 'a');
}  // namespace

CScenePalette::~CScenePalette() = default;

int CScenePalette::CreatePalette(const PaletteEntry* entries, int count) {
    // The upper limit keeps the count within the 16-bit field SaveStream writes. A refused call
    // leaves the previous palette in place.
    if (!entries || count <= 0 || count > 0xFFFF) return 0;
    m_entries.assign(entries, entries + count);
    m_exactIndex.clear();
    // Runs backwards so that the lowest index is written last: if entries 3 and 7 hold the same
    // colour, the map gives 3, as the search's tie rule would.
    for (int i = count - 1; i >= 0; --i) {
        m_exactIndex[Key(entries[i].red, entries[i].green, entries[i].blue)] = i;
    }
    return 1;
}

void CScenePalette::DeletePalette() {
    // Both go together, or the map would still return indices of entries that are gone.
    m_entries.clear();
    m_exactIndex.clear();
}

int CScenePalette::CreateFromImage(const CDIB* image) {
    if (!image || !image->ColorTable()) return 0;
    int n = image->ColorCount();
    if (n <= 0) return 0;
    if (n > 256) n = 256;  // the table never holds more
    const DibColor* table = image->ColorTable();
    std::vector<PaletteEntry> record(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // The colour table stores blue, green, red; the record red, green, blue.
        record[i] = PaletteEntry{table[i].red, table[i].green, table[i].blue, 0};
    }
    return CreatePalette(record.data(), n);
}

int CScenePalette::GetEntryCount() const {
    return static_cast<int>(m_entries.size());
}

int CScenePalette::AdoptStaticColors() {
    return 0;
}

int CScenePalette::GetPaletteEntries(int start, int count, PaletteEntry* out) const {
    if (!out || start < 0 || count <= 0) return 0;
    int n = 0;
    // Stops at the palette's end: with 256 entries, start 250 and count 10 copy 6, and the rest of
    // out is not touched.
    for (int i = start; i < GetEntryCount() && n < count; ++i, ++n) out[n] = m_entries[i];
    return n;
}

void CScenePalette::GetEntries(platform::Rgb out[256]) const {
    for (int i = 0; i < 256; ++i) {
        if (i < GetEntryCount()) {
            out[i] = platform::Rgb{m_entries[i].red, m_entries[i].green, m_entries[i].blue};
        } else {
            out[i] = platform::Rgb{};
        }
    }
}

int CScenePalette::GetNearestIndex(uint8_t red, uint8_t green, uint8_t blue) const {
    const auto exact = m_exactIndex.find(Key(red, green, blue));
    if (exact != m_exactIndex.end()) return exact->second;
    int best = -1;
    int bestDistance = 0;
    for (int i = 0; i < GetEntryCount(); ++i) {
        int dr = m_entries[i].red - red;
        int dg = m_entries[i].green - green;
        int db = m_entries[i].blue - blue;
        // At most 3 * 255 * 255 = 195075, well within an int.
        int d = dr * dr + dg * dg + db * db;
        if (best < 0 || d < bestDistance) {  // strict: the lowest index wins ties
            best = i;
            bestDistance = d;
            if (d == 0) break;
        }
    }
    return best;
}

int CScenePalette::GetNearestPaletteIndex(ColorRef color) const {
    // Red is the lowest byte: 0x00102030 is red 0x30, green 0x20, blue 0x10. The casts drop the
    // higher bits.
    return GetNearestIndex(static_cast<uint8_t>(color), static_cast<uint8_t>(color >> 8),
                           static_cast<uint8_t>(color >> 16));
}

int CScenePalette::LoadStream(std::istream& file) {
    RiffReader reader(file);
    RiffChunk form;
    RiffChunk data;
    // The entries change only in the CreatePalette call at the end, so a load that fails keeps the
    // old palette.
    if (!reader.FindRiff(kPalForm, &form)) return 0;
    if (!reader.FindChunk(form, kDataChunk, &data)) return 0;
    std::vector<uint8_t> record;
    if (!reader.ReadChunk(data, &record)) return 0;
    if (record.size() < 4) return 0;
    if (byteio::GetU16(record.data()) != kPaletteVersion) return 0;
    int n = byteio::GetU16(record.data() + 2);
    if (n == 0) return 0;
    // The old code trusted the count; a chunk too short for its entries is refused.
    if (record.size() < 4 + static_cast<size_t>(n) * 4) return 0;
    std::vector<PaletteEntry> entries(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Entries follow the 4 bytes of version and count, so entry 2 starts at byte 12. Bytes
        // after the last entry are ignored.
        const uint8_t* e = record.data() + 4 + i * 4;
        entries[i] = PaletteEntry{e[0], e[1], e[2], e[3]};
    }
    return CreatePalette(entries.data(), n);
}

int CScenePalette::SaveStream(std::ostream& file) {
    int n = GetEntryCount();
    // An empty palette is not written, since LoadStream refuses a count of 0.
    if (n == 0) return 0;
    std::vector<uint8_t> record(4 + static_cast<size_t>(n) * 4);
    byteio::PutU16(record.data(), kPaletteVersion);
    // Loses nothing, because CreatePalette admits at most 0xFFFF entries.
    byteio::PutU16(record.data() + 2, static_cast<uint16_t>(n));
    for (int i = 0; i < n; ++i) {
        uint8_t* e = record.data() + 4 + i * 4;
        e[0] = m_entries[i].red;
        e[1] = m_entries[i].green;
        e[2] = m_entries[i].blue;
        e[3] = m_entries[i].flags;
    }
    return WriteRiffForm(file, kPalForm, kDataChunk, record) ? 1 : 0;
}

int CScenePalette::LoadFile(const char* path, FileError* error) {
    // A 0 from LoadStream is reported as kRead, whether the form is absent, the version differs or
    // the record is too short.
    return ReadFileAt(path, error, [this](std::istream& file) { return LoadStream(file); });
}

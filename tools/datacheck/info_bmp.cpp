// `info` for pictures: what the game's BMP reader makes of the file.
#include <cstdint>
#include <fstream>

#include "describers.h"
#include "image/dib.h"

// Reads the first 18 bytes itself, rewinds, and hands the same stream to CDIB, so a wrong
// signature, an odd header size and a refusal by the reader each get their own error text.
bool DescribeBmp(const std::string& path, JsonObject& out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        out.Add("error", "cannot open file");
        return false;
    }
    // The reader widens a core header to 40 bytes; the file's own header size is read here.
    uint8_t head[18] = {};
    file.read(reinterpret_cast<char*>(head), sizeof head);
    std::streamsize got = file.gcount();
    // A file shorter than 18 bytes leaves the stream failed, and seekg does nothing on a failed
    // stream, so the state is cleared first.
    file.clear();
    file.seekg(0);
    if (got < 2 || head[0] != 'B' || head[1] != 'M') {
        out.Add("error", "not a BMP file (no BM signature)");
        return false;
    }
    // Bytes 14 to 17 hold the size, lowest byte first: 28 00 00 00 gives 40. It is 0 when the file
    // ends before them.
    uint32_t headerSize = got < 18 ? 0
                                   : static_cast<uint32_t>(head[14]) | (head[15] << 8) |
                                         (head[16] << 16) | (static_cast<uint32_t>(head[17]) << 24);

    CDIB image;
    if (!image.LoadStream(file)) {
        if (headerSize != 40 && headerSize != 12) {
            out.Add("error", "unsupported header size " + std::to_string(headerSize));
        } else {
            out.Add("error", "refused by the game's BMP reader (short file or hostile header)");
        }
        return false;
    }
    const DibHeader& h = image.GetInfo()->header;
    out.Add("width", h.width);
    out.Add("height", h.height);
    out.Add("bpp", static_cast<int>(h.bitsPerPixel));
    out.Add("colors", image.ColorCount());
    out.Add("header", static_cast<int>(headerSize));
    return true;
}

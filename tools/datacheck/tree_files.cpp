/*
 * Finds a file through platform::ResolveDataPath and parses it with the matching reader, passing
 * an unresolved path or a failed read on as nullopt, which ReadTreeSamples inherits by building on
 * ReadTreeSound.
 */
#include "tree_files.h"

#include <fstream>
#include <iterator>

#include "platform/system.h"

std::optional<WavSound> ReadTreeSound(const std::string& root, const std::string& path) {
    const std::string file = platform::ResolveDataPath(root, path);
    if (file.empty()) return std::nullopt;
    return ReadWavFile(file);
}

std::optional<CScore> ReadTreeChart(const std::string& root, const std::string& path) {
    const std::string file = platform::ResolveDataPath(root, path);
    if (file.empty()) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives empty text here, so ReadText alone decides whether that
    // counts as a chart.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<CScore> chart(std::in_place);
    if (!chart->ReadText(text)) return std::nullopt;
    return chart;
}

std::optional<std::vector<float>> ReadTreeSamples(const std::string& root,
                                                  const std::string& path) {
    const std::optional<WavSound> wav = ReadTreeSound(root, path);
    if (!wav || wav->format.bitsPerSample != 16 || wav->format.channels != 1) return std::nullopt;
    std::vector<float> samples(wav->samples.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        // Low byte first: bytes 0xFF 0x7F make 32767, which becomes 1.0. The int16_t cast turns
        // 0x8000 and above negative.
        samples[i] = float(int16_t(wav->samples[2 * i] | wav->samples[2 * i + 1] << 8)) / 32767.0f;
    }
    return samples;
}

std::vector<CNote> ChartRows(CScore& chart) {
    std::vector<CNote> rows;
    // GetNext itself moves `at` on, so the loop needs no step of its own.
    for (CScore::Position at = chart.GetHeadPosition(); at;) rows.push_back(*chart.GetNext(at));
    return rows;
}

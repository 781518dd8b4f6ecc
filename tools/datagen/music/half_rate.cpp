/*
 * Resampling runs through one libswresample pass, and a loop is first unrolled so that pass sees
 * no edge at the seam. HalveRate wraps a looping sound with copies of its own end and start, hands
 * the longer buffer to Halve, and cuts the middle back out. Other sounds go to Halve directly.
 * Both routes rely on Halve returning exactly half its input's length, since the cut is made by
 * index.
 */
#include "music/half_rate.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace datagen::music {
namespace {

// Input samples on each side of a loop that the filter reaches across its seam.
constexpr size_t kSeam = 2048;

struct ResamplerDeleter {
    void operator()(SwrContext* swr) const { swr_free(&swr); }
};

std::vector<float> Halve(const std::vector<float>& in, int inputRate) {
    SwrContext* raw = nullptr;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    if (swr_alloc_set_opts2(&raw, &mono, AV_SAMPLE_FMT_FLT, inputRate / 2, &mono, AV_SAMPLE_FMT_FLT,
                            inputRate, 0, nullptr) < 0) {
        throw std::runtime_error("cannot make the resampler");
    }
    std::unique_ptr<SwrContext, ResamplerDeleter> swr(raw);
    // A long windowed sinc whose stop band begins below the new half rate.
    av_opt_set_int(swr.get(), "filter_size", 96, 0);
    // The cutoff is a fraction of the new half rate: from 88200 to 44100 Hz it lies near 0.92 *
    // 22050 = 20286 Hz. Options take effect only if set before swr_init.
    av_opt_set_double(swr.get(), "cutoff", 0.92, 0);
    av_opt_set_int(swr.get(), "linear_interp", 0, 0);
    if (swr_init(swr.get()) < 0) throw std::runtime_error("cannot start the resampler");

    std::vector<float> out(in.size() / 2 + 64);
    const uint8_t* source = reinterpret_cast<const uint8_t*>(in.data());
    uint8_t* target = reinterpret_cast<uint8_t*>(out.data());
    int made = swr_convert(swr.get(), &target, int(out.size()), &source, int(in.size()));
    if (made < 0) throw std::runtime_error("the resampler failed");
    size_t total = size_t(made);
    target = reinterpret_cast<uint8_t*>(out.data() + total);
    // A null input flushes the samples the filter still holds back; without this the end of the
    // sound would be missing.
    made = swr_convert(swr.get(), &target, int(out.size() - total), nullptr, 0);
    if (made < 0) throw std::runtime_error("the resampler failed");
    total += size_t(made);
    // Trimmed or padded with zeros to exactly half, because HalveRate indexes into the result.
    out.resize(std::min(total, in.size() / 2));
    out.resize(in.size() / 2, 0.0f);
    return out;
}

}  // namespace

std::vector<float> HalveRate(const std::vector<float>& samples, int inputRate, bool loops) {
    if (!loops || samples.empty()) return Halve(samples, inputRate);
    // The loop with its end before it and its start after it, cut back to the loop itself.
    std::vector<float> circle;
    circle.reserve(samples.size() + 2 * kSeam);
    // The inner modulo lets a loop shorter than the seam wrap several times: with 1500 samples the
    // copy starts at 1500 - 548 = 952 and still ends on sample 1499.
    for (size_t i = 0; i < kSeam; ++i)
        circle.push_back(samples[(samples.size() - kSeam % samples.size() + i) % samples.size()]);
    circle.insert(circle.end(), samples.begin(), samples.end());
    for (size_t i = 0; i < kSeam; ++i) circle.push_back(samples[i % samples.size()]);
    const std::vector<float> halved = Halve(circle, inputRate);
    return std::vector<float>(halved.begin() + kSeam / 2,
                              halved.begin() + long(kSeam / 2 + samples.size() / 2));
}

}  // namespace datagen::music

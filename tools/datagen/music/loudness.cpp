/*
 * Loudness is read by pushing the sound through a small FFmpeg filter graph of source, ebur128
 * meter and sink. MeasureLoudness builds the graph, feeds it one block at a time and drains the
 * sink after each block, and ReadFigures folds the metadata of every drained frame into one
 * Loudness. The source must be closed with a null frame and drained once more before the figures
 * are final. Any failure to build or feed the graph is thrown as a runtime_error by Require.
 */
#include "music/loudness.h"

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace datagen::music {
namespace {

constexpr int kFrameSamples = 4096;

// Freeing the graph frees its filters too, so the raw filter pointers in MeasureLoudness are
// borrowed and need no deleter.
struct GraphDeleter {
    void operator()(AVFilterGraph* graph) const { avfilter_graph_free(&graph); }
};
struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

void Require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("loudness meter: ") + what);
}

// The filter writes its running figures into the metadata of the frames it passes on: the
// momentary loudness of the last 400 ms, the integrated loudness so far, the true peak so far.
void ReadFigures(AVFrame* frame, Loudness& loudness) {
    // Leaves the target untouched when the key is missing, so a figure the meter did not write
    // keeps its earlier value.
    auto figure = [&](const char* key, double& into) {
        const AVDictionaryEntry* entry = av_dict_get(frame->metadata, key, nullptr, 0);
        if (entry) into = std::strtod(entry->value, nullptr);
        return entry != nullptr;
    };
    double momentary = 0;
    if (figure("lavfi.r128.M", momentary))
        loudness.momentaryMax = std::max(loudness.momentaryMax, momentary);
    // The integrated figure already covers everything so far, so the latest one replaces the last,
    // while the momentary figure needs a running maximum.
    figure("lavfi.r128.I", loudness.integrated);
    double peak = 0;  // a linear figure
    // Zero has no logarithm, so digital silence keeps the floor of -120. A linear peak of 0.5
    // becomes about -6.02 dBFS.
    if (figure("lavfi.r128.true_peak", peak) && peak > 0)
        loudness.truePeak = std::max(loudness.truePeak, 20 * std::log10(peak));
}

void Drain(AVFilterContext* sink, AVFrame* frame, Loudness& loudness) {
    // A negative result means either that the meter wants more input or that the stream has ended;
    // both finish this round.
    while (av_buffersink_get_frame(sink, frame) >= 0) {
        ReadFigures(frame, loudness);
        av_frame_unref(frame);
    }
}

}  // namespace

Loudness MeasureLoudness(const std::vector<float>& samples, int sampleRate, PeakReading peak) {
    // FFmpeg's log level is shared by the whole process, so it is set once even when several
    // threads measure.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_ERROR); });  // the filter's summary
    std::unique_ptr<AVFilterGraph, GraphDeleter> graph(avfilter_graph_alloc());
    Require(graph != nullptr, "no memory");
    // With a time base of one sample, a frame's pts is simply the index of its first sample.
    const std::string source = "sample_rate=" + std::to_string(sampleRate) +
                               ":sample_fmt=flt:channel_layout=mono:time_base=1/" +
                               std::to_string(sampleRate);
    AVFilterContext *in = nullptr, *meter = nullptr, *out = nullptr;
    Require(avfilter_graph_create_filter(&in, avfilter_get_by_name("abuffer"), "in", source.c_str(),
                                         nullptr, graph.get()) >= 0,
            "cannot make the source");
    const char* options = peak == PeakReading::kTrue ? "metadata=1:peak=true" : "metadata=1";
    Require(avfilter_graph_create_filter(&meter, avfilter_get_by_name("ebur128"), "meter", options,
                                         nullptr, graph.get()) >= 0,
            "cannot make the meter");
    Require(avfilter_graph_create_filter(&out, avfilter_get_by_name("abuffersink"), "out", nullptr,
                                         nullptr, graph.get()) >= 0,
            "cannot make the sink");
    Require(avfilter_link(in, 0, meter, 0) >= 0 && avfilter_link(meter, 0, out, 0) >= 0 &&
                avfilter_graph_config(graph.get(), nullptr) >= 0,
            "cannot join the filters");

    Loudness loudness;
    std::unique_ptr<AVFrame, FrameDeleter> frame(av_frame_alloc()), pulled(av_frame_alloc());
    Require(frame && pulled, "no memory");
    // 400 ms of silence after the sound closes its last momentary window.
    const size_t total = samples.size() + size_t(sampleRate) * 2 / 5;
    // The last block is whatever remains: 100000 samples at 44100 Hz give a total of 117640, which
    // is 28 full blocks and one of 2952.
    for (size_t at = 0; at < total; at += kFrameSamples) {
        const int count = int(std::min<size_t>(kFrameSamples, total - at));
        frame->format = AV_SAMPLE_FMT_FLT;
        frame->sample_rate = sampleRate;
        av_channel_layout_default(&frame->ch_layout, 1);
        frame->nb_samples = count;
        frame->pts = int64_t(at);
        Require(av_frame_get_buffer(frame.get(), 0) >= 0, "no memory");
        float* data = reinterpret_cast<float*>(frame->data[0]);
        for (int i = 0; i < count; ++i) {
            data[i] = at + size_t(i) < samples.size() ? samples[at + size_t(i)] : 0.0f;
        }
        // The source takes over the frame's buffer and resets the frame, which is why format,
        // layout and buffer are set afresh on each pass.
        Require(av_buffersrc_add_frame(in, frame.get()) >= 0, "cannot take the sound");
        av_frame_unref(frame.get());
        Drain(out, pulled.get(), loudness);
    }
    // The null frame marks the end of the stream, so the filters release what they still hold for
    // the final drain.
    Require(av_buffersrc_add_frame(in, nullptr) >= 0, "cannot end the sound");
    Drain(out, pulled.get(), loudness);
    return loudness;
}

}  // namespace datagen::music

/*
 * Opens FFmpeg's shared libraries at run time and fills a table of function pointers from them, so
 * the program itself starts without them. Load does all the work and hands back the table together
 * with the first error. It runs either on the thread PreloadMovieLibrary starts or inside the
 * first LoadMovieLibrary, which keeps that one result, good or bad, until the process ends.
 */
#include "platform/movie_library.h"

#include <dlfcn.h>

#include <future>

namespace platform {

namespace {

struct Loaded {
    MovieLibrary functions{};
    std::string error;  // empty when every function was found
};

// Opens one library by the name its version gives it, as the linker would have.
void* OpenLibrary(const std::string& name, int major, std::string* error) {
    // "avutil" with a major of 5, say, gives libavutil.so.5; the major comes from the headers
    // built against, as the structs' layouts must match.
    const std::string file = "lib" + name + ".so." + std::to_string(major);
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    // Later failures mostly follow from the first, so only the first reason is kept.
    if (library == nullptr && error->empty()) *error = dlerror();
    return library;
}

// Function is deduced from the table's field, so the cast gives the type FFmpeg's header declares.
// With a null library, OpenLibrary's reason stays in error.
template <typename Function>
void Bind(void* library, const char* name, Function* out, std::string* error) {
    *out = library != nullptr ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
    if (*out == nullptr && error->empty()) *error = std::string("no ") + name + " in FFmpeg";
}

Loaded Load() {
    Loaded l;
    std::string* e = &l.error;
    MovieLibrary& f = l.functions;
    // The handles are never closed: the pointers bound below must stay good until the process
    // ends.
    void* util = OpenLibrary("avutil", LIBAVUTIL_VERSION_MAJOR, e);
    void* codec = OpenLibrary("avcodec", LIBAVCODEC_VERSION_MAJOR, e);
    void* format = OpenLibrary("avformat", LIBAVFORMAT_VERSION_MAJOR, e);
    Bind(util, "av_log_set_level", &f.logSetLevel, e);
    Bind(util, "av_max_alloc", &f.maxAlloc, e);
    Bind(util, "av_dict_set", &f.dictSet, e);
    Bind(util, "av_dict_free", &f.dictFree, e);
    Bind(util, "av_frame_alloc", &f.frameAlloc, e);
    Bind(util, "av_frame_free", &f.frameFree, e);
    Bind(util, "av_frame_unref", &f.frameUnref, e);
    Bind(codec, "av_packet_alloc", &f.packetAlloc, e);
    Bind(codec, "av_packet_free", &f.packetFree, e);
    Bind(codec, "av_packet_unref", &f.packetUnref, e);
    Bind(codec, "avcodec_find_decoder", &f.findDecoder, e);
    Bind(codec, "avcodec_alloc_context3", &f.allocContext, e);
    Bind(codec, "avcodec_free_context", &f.freeContext, e);
    Bind(codec, "avcodec_parameters_to_context", &f.parametersToContext, e);
    Bind(codec, "avcodec_open2", &f.openCodec, e);
    Bind(codec, "avcodec_send_packet", &f.sendPacket, e);
    Bind(codec, "avcodec_receive_frame", &f.receiveFrame, e);
    Bind(format, "av_find_input_format", &f.findInputFormat, e);
    Bind(format, "avformat_open_input", &f.openInput, e);
    Bind(format, "avformat_find_stream_info", &f.findStreamInfo, e);
    Bind(format, "av_find_best_stream", &f.findBestStream, e);
    Bind(format, "av_read_frame", &f.readFrame, e);
    Bind(format, "avformat_close_input", &f.closeInput, e);
    return l;
}

std::shared_future<Loaded>& Preloading() {
    static std::shared_future<Loaded> preloading;
    return preloading;
}

}  // namespace

void PreloadMovieLibrary() {
    // Without launch::async the load could be put off until get(). Call this from the thread that
    // calls LoadMovieLibrary, as the future is set without a lock.
    if (!Preloading().valid()) Preloading() = std::async(std::launch::async, Load).share();
}

const MovieLibrary* LoadMovieLibrary(std::string* error) {
    // Runs once: waits for a load under way, or loads here. A preload begun later is not looked
    // at.
    static const Loaded loaded = Preloading().valid() ? Preloading().get() : Load();
    if (loaded.error.empty()) return &loaded.functions;
    if (error != nullptr) *error = loaded.error;
    return nullptr;
}

}  // namespace platform

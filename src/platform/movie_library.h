#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

#include <string>

namespace platform {

// The FFmpeg functions the movie decoder calls. FFmpeg and the hundred libraries it pulls in
// take longer to load than the rest of the game's start, and only a movie needs them: they are
// loaded when the first movie opens (the versions the game was built with), and stay.
struct MovieLibrary {
    decltype(&av_log_set_level) logSetLevel;
    decltype(&av_max_alloc) maxAlloc;
    decltype(&av_dict_set) dictSet;
    decltype(&av_dict_free) dictFree;
    decltype(&av_frame_alloc) frameAlloc;
    decltype(&av_frame_free) frameFree;
    decltype(&av_frame_unref) frameUnref;
    decltype(&av_packet_alloc) packetAlloc;
    decltype(&av_packet_free) packetFree;
    decltype(&av_packet_unref) packetUnref;
    decltype(&avcodec_find_decoder) findDecoder;
    decltype(&avcodec_alloc_context3) allocContext;
    decltype(&avcodec_free_context) freeContext;
    decltype(&avcodec_parameters_to_context) parametersToContext;
    decltype(&avcodec_open2) openCodec;
    decltype(&avcodec_send_packet) sendPacket;
    decltype(&avcodec_receive_frame) receiveFrame;
    decltype(&av_find_input_format) findInputFormat;
    decltype(&avformat_open_input) openInput;
    decltype(&avformat_find_stream_info) findStreamInfo;
    decltype(&av_find_best_stream) findBestStream;
    decltype(&av_read_frame) readFrame;
    decltype(&avformat_close_input) closeInput;
};

// The library, loaded at the first call; null when it cannot be, with the reason in error
// (the same at every call).
const MovieLibrary* LoadMovieLibrary(std::string* error);

// Starts loading the library on a thread of its own; LoadMovieLibrary waits for it.
void PreloadMovieLibrary();

}  // namespace platform

#pragma once

#include <stdexcept>

#include <dlfcn.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

// libav is loaded by the first call into it, as in LIBAV(av_frame_alloc)(). It brings some sixty other libraries along,
// and linking it would delay every launch by a tenth for videos that few launches show. Any thread may call.
#define LIBAV(function) reinterpret_cast<decltype(&(function))>(::engine::libav::FindFunction(#function))

namespace engine::libav {

// Throws when the libraries that the headers belong to are not installed.
inline void* FindFunction(const char* name) {
  // A search also covers what a library depends on: libavcodec and libavutil come with libavformat.
  for (const char* file : {"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
                           "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
                           "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR)}) {
    void* library = dlopen(file, RTLD_LAZY | RTLD_NODELETE);
    if (!library) throw std::runtime_error(dlerror());
    void* function = dlsym(library, name);
    dlclose(library);
    if (function) return function;
  }
  throw std::runtime_error(std::string{"libav has no "} + name);
}

}  // namespace engine::libav

#include "Probes.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>
#include <stdexcept>

#include <png.h>
#include <turbojpeg.h>

namespace {

thread_local long allocations = 0;
thread_local long picturesDecoded = 0;

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double StatusMebibytes(const std::string& field) {
  std::ifstream status{"/proc/self/status"};
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  throw std::runtime_error{"The system does not report " + field};
}

}  // namespace

// The standard library's array and non-throwing forms call these.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc{};
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

// The linker puts these between the engine and its two decoders.
extern "C" {
decltype(tjDecompress2) __real_tjDecompress2;
decltype(png_image_finish_read) __real_png_image_finish_read;

int __wrap_tjDecompress2(tjhandle decoder, const unsigned char* file, unsigned long length, unsigned char* pixels,
                         int width, int pitch, int height, int format, int flags) {
  ++picturesDecoded;
  return __real_tjDecompress2(decoder, file, length, pixels, width, pitch, height, format, flags);
}

int __wrap_png_image_finish_read(png_imagep image, png_const_colorp background, void* pixels, png_int_32 stride,
                                 void* colorMap) {
  ++picturesDecoded;
  return __real_png_image_finish_read(image, background, pixels, stride, colorMap);
}
}

namespace tesselko::bench::Probes {

double WallMilliseconds() {
  return Milliseconds(CLOCK_MONOTONIC);
}

double CpuMilliseconds() {
  return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

long Allocations() {
  return allocations;
}

long PicturesDecoded() {
  return picturesDecoded;
}

double ResidentMebibytes() {
  return StatusMebibytes("VmRSS:");
}

double PeakResidentMebibytes() {
  return StatusMebibytes("VmHWM:");
}

}  // namespace tesselko::bench::Probes

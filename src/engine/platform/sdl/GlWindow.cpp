/*
 * Starts SDL's video system and opens a window with an OpenGL ES 3.0 context, either visible and
 * resizable or hidden for offscreen work. SDL must be running before a window can open, so both
 * constructors start the video system before calling Open. A failure in these steps throws
 * std::runtime_error with SDL's own message.
 */
#include "engine/platform/sdl/GlWindow.h"

#include <stdexcept>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

namespace engine {
namespace {

constexpr float PortraitAspect = 9.0f / 16.0f;
constexpr float ShareOfDesktopHeight = 0.9f;
constexpr Vec2Int SmallestWindow{180, 320};

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

// Left to choose, SDL answers a missing display by falling back to drivers that show nothing.
const char* DesktopDrivers() {
  if (const char* chosen = SDL_getenv(SDL_HINT_VIDEODRIVER)) return chosen;
  // X11 is tried first even on Wayland, which serves as the second choice.
  return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

Vec2Int PortraitSizeForDesktop() {
  // The preset size stands in when the desktop cannot be measured. A height of 1080 gives a window
  // of 547 by 972.
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const float height = static_cast<float>(desktop.h) * ShareOfDesktopHeight;
  return {RoundToInt(height * PortraitAspect), RoundToInt(height)};
}

// The driver keeps process-wide caches. Unloading it with the context would lose the pointers to them, which costs
// every relaunch a reload and shows up as leaks.
void KeepDriverLoaded() {
  std::vector<std::string> libraries;
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void* found) {
        const std::string_view name = library->dlpi_name;
        if (name.ends_with("_dri.so") || name.find("_mesa.so") != std::string_view::npos) {
          static_cast<std::vector<std::string>*>(found)->emplace_back(name);
        }
        return 0;
      },
      &libraries);
  // NOLOAD finds the copy already in memory and NODELETE pins it there, so the returned handle is
  // not needed.
  for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

GlWindow::VideoSystem::VideoSystem(bool offscreen) {
  // Without the override priority, an SDL_VIDEODRIVER variable would beat the offscreen driver.
  // DesktopDrivers reads that variable itself, so the user's choice still counts for a window.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : DesktopDrivers(), SDL_HINT_OVERRIDE);
  // In a window SDL turns SIGINT and SIGTERM into quit events; without one nobody would read them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  // Keeps SDL from reporting a finger a second time as a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

GlWindow::VideoSystem::~VideoSystem() {
  SDL_Quit();
}

GlWindow::GlWindow(const std::string& title, std::optional<Vec2Int> size) : video(false) {
  Open(title, size.value_or(PortraitSizeForDesktop()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(Native(), SmallestWindow.x, SmallestWindow.y);
  SDL_GL_SetSwapInterval(1);
}

GlWindow::GlWindow() : video(true) {
  Open({}, {1, 1}, SDL_WINDOW_HIDDEN);
}

void GlWindow::Open(const std::string& title, Vec2Int size, unsigned flags) {
  // SDL uses these attributes when it creates the window and the context, so they have to be set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

  window = {SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | flags),
            SDL_DestroyWindow};
  if (!window) Fail("Cannot open a window");
  context = {SDL_GL_CreateContext(Native()), SDL_GL_DeleteContext};
  if (!context) Fail("OpenGL ES 3.0 is not available");
  KeepDriverLoaded();
}

Vec2Int GlWindow::PixelSize() const {
  Vec2Int size;
  // On a scaled display this can exceed WindowSize: 400 by 800 units at scale 2 are 800 by 1600
  // pixels.
  SDL_GL_GetDrawableSize(Native(), &size.x, &size.y);
  return size;
}

Vec2Int GlWindow::WindowSize() const {
  Vec2Int size;
  SDL_GetWindowSize(Native(), &size.x, &size.y);
  return size;
}

int GlWindow::RefreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(Native()), &mode);
  // This is 0 when the rate is unknown, so check it before dividing by it.
  return mode.refresh_rate;
}

void GlWindow::Present() {
  SDL_GL_SwapWindow(Native());
}

}  // namespace engine

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace engine {

// A window with a current OpenGL ES 3.0 context. Making one throws std::runtime_error, with a line fit to show the
// user, when the machine cannot give it.
class GlWindow {
public:
  // On the desktop. Without a size it is a portrait window that fits the desktop.
  GlWindow(const std::string& title, std::optional<Vec2Int> size);
  // Never shown, and needs no display.
  GlWindow();

  SDL_Window* Native() const { return window.get(); }
  Vec2Int PixelSize() const;
  // Mouse points are in window units, which are not pixels on every desktop.
  Vec2Int WindowSize() const;
  // 0 when the display does not say.
  int RefreshRate() const;
  void Present();

private:
  struct VideoSystem {
    explicit VideoSystem(bool offscreen);
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem();
  };

  void Open(const std::string& title, Vec2Int size, unsigned flags);

  VideoSystem video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, nullptr};
  std::unique_ptr<void, void (*)(void*)> context{nullptr, nullptr};
};

}  // namespace engine

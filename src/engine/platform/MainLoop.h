#pragma once

#include <functional>
#include <memory>

#include "engine/gfx/Texture.h"
#include "engine/platform/TouchQueue.h"

namespace engine {

class CanvasRenderer;

// One application's life, frame by frame, for any host. It needs a current GL context throughout. Destroying it
// ends the application, Globals included, without a word to the game: call Quit first for an orderly end.
class MainLoop {
public:
  MainLoop();
  MainLoop(const MainLoop&) = delete;
  MainLoop& operator=(const MainLoop&) = delete;
  ~MainLoop();

  TouchQueue& Touches() { return touches; }

  // Runs one frame, `elapsed` seconds after the last. `draw` is called when the frame is ready to be drawn.
  void RunFrame(double elapsed, const std::function<void()>& draw = {});
  // Draws the scene as it stands. A null target is the window.
  void Draw(const TexturePtr& target);

  // The host runs no frames while paused.
  bool IsPaused() const { return paused; }
  void SetPaused(bool value);
  void SetFocused(bool value);
  void Quit();

private:
  TouchQueue touches;
  std::unique_ptr<CanvasRenderer> renderer;
  bool paused = false;
  bool focused = true;
};

}  // namespace engine

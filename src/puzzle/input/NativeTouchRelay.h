#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "Tesselko.h"
#include "engine/core/Global.h"
#include "engine/core/Screen.h"

namespace tesselko {

// On Android, an activity that knows where the finger is right now, which is later than the frame's touches say.
// It is opened on first use. The first failure, which on other platforms is that use, is logged and final.
class NativeTouchRelay {
public:
  static constexpr std::string_view NativeTouchRelayClassName = "com.corvane.tesselko.NativeTouchRelayActivity";

  static NativeTouchRelay& Instance() { return Global<NativeTouchRelay>(); }

  bool EnsureNativeTouchRelay();
  // Where the finger came down, or where it is, in pixels from the top left. None without a touch or a relay.
  std::optional<Vec2> TryReadNativeTouch(bool readDown);
  // The same point as everything else counts it, from the bottom left.
  static Vec2 ToScreen(Vec2 fromTopLeft) { return {fromTopLeft.x, Screen::Size().y - fromTopLeft.y}; }

private:
  using Method = std::function<std::int64_t()>;

  void GiveUp(const std::exception& failure);

  Method getPositionPacked;
  Method getDownPacked;
  bool nativeTouchUnavailable = false;
};

}  // namespace tesselko

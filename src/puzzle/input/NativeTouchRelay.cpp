/*
 * Reads the finger's position through two static Java methods, each of which returns a point
 * packed into one 64-bit number. They are looked up on the first read and kept. A failure in the
 * lookup or in a later call ends in GiveUp, after which every read returns nothing without trying
 * again.
 */
#include "puzzle/input/NativeTouchRelay.h"

#include "engine/core/Log.h"
#include "services/android/AndroidBridge.h"

namespace tesselko {
namespace {

constexpr std::int64_t NoTouch = -1;
constexpr float StepsPerPixel = 256;

// x is the high half and y the low one, each a signed fixed-point number.
Vec2 Unpack(std::int64_t packed) {
  // The casts keep the sign of each half. A high half of 76800 is 76800 / 256 = 300 pixels.
  return Vec2(static_cast<std::int32_t>(packed >> 32), static_cast<std::int32_t>(packed)) / StepsPerPixel;
}

}  // namespace

bool NativeTouchRelay::EnsureNativeTouchRelay() {
  // `getDownPacked` is assigned last, so if it is set, both methods were found.
  if (nativeTouchUnavailable || getDownPacked) return !nativeTouchUnavailable;
  try {
    AndroidBridge& bridge = Locate<AndroidBridge>();
    getPositionPacked = bridge.FindStaticLongMethod(NativeTouchRelayClassName, "getPositionPacked");
    getDownPacked = bridge.FindStaticLongMethod(NativeTouchRelayClassName, "getDownPacked");
  } catch (const std::exception& failure) {
    GiveUp(failure);
  }
  return !nativeTouchUnavailable;
}

std::optional<Vec2> NativeTouchRelay::TryReadNativeTouch(bool readDown) {
  if (!EnsureNativeTouchRelay()) return std::nullopt;
  try {
    const std::int64_t packed = readDown ? getDownPacked() : getPositionPacked();
    if (packed != NoTouch) return Unpack(packed);
  } catch (const std::exception& failure) {
    GiveUp(failure);
  }
  return std::nullopt;
}

void NativeTouchRelay::GiveUp(const std::exception& failure) {
  nativeTouchUnavailable = true;
  // Drops both, as the lookup may have failed after finding only the first.
  getPositionPacked = getDownPacked = nullptr;
  Log::Warning("Native touch relay disabled: {}", failure.what());
}

}  // namespace tesselko

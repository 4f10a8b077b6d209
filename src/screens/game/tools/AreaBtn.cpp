/*
 * Binds a reusable button to one area and switches it between its open and finished looks.
 */
#include "screens/game/tools/AreaBtn.h"

#include <fmt/core.h>

namespace tesselko {

void AreaBtn::Initialize(int areaIndex, const Trackable& owner, std::function<void(int)> onClick) {
  GetNode().SetName(fmt::format("areaBtn_{0}", areaIndex + 1));
  GetNode().SetActive(true);
  areaBtn->onClick.DisconnectAll();
  // The index counts from 0 and the label from 1: index 0 shows 1 and calls back with 0.
  areaBtn->onClick.Connect(owner, [areaIndex, onClick = std::move(onClick)] { onClick(areaIndex); });
  num->SetText(std::to_string(areaIndex + 1));
}

void AreaBtn::SetCompleted(bool isCompleted) {
  finish->SetActive(isCompleted);
  numObj->SetActive(!isCompleted);
  areaBtn->SetInteractable(!isCompleted);
}

}  // namespace tesselko

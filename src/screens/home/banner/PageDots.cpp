#include "screens/home/banner/PageDots.h"

namespace tesselko {
namespace {

constexpr float DotWidthUnits = 24;
constexpr float CurrentDotWidthUnits = 48;

}  // namespace

void PageDots::SetCount(int count) {
  for (; std::ssize(dots) > count; dots.pop_back()) dots.back()->Destroy();
  while (std::ssize(dots) < count) {
    dots.emplace_back(GetNode().AddChild("dot" + std::to_string(dots.size()), mDotTemplate.build));
  }
}

void PageDots::SetCurrent(int page) {
  for (int index = 0; index < std::ssize(dots); ++index) {
    Node& dot = *dots[index];
    dot.SetWidth(index == page ? CurrentDotWidthUnits : DotWidthUnits);
    dot.Find("DotSelect")->SetActive(index == page);
    dot.Find("DotNormal")->SetActive(index != page);
  }
  GetNode().NotifyContentChanged();
}

}  // namespace tesselko

/*
 * Keeps a row of dots as long as the page count by adding or removing at its end; SetCurrent has
 * to follow ResetDots, as it sets the widths and states of new dots.
 */
#include "screens/home/banner/PageDots.h"

namespace tesselko {
namespace {

constexpr float DotWidthUnits = 24;
constexpr float CurrentDotWidthUnits = 48;

}  // namespace

void PageDots::ResetDots(int count) {
  // Going from 3 dots to 5 gives 2, and two are added; from 5 to 3 gives -2, and two are removed.
  const int missing = count - static_cast<int>(dots.size());
  missing > 0 ? AppendDots(missing) : RemoveDots(-missing);
}

void PageDots::AppendDots(int count) {
  for (; count > 0; --count) {
    dots.emplace_back(GetNode().AddChild("dot" + std::to_string(dots.size()), mDotTemplate.build));
  }
}

void PageDots::RemoveDots(int count) {
  for (; count > 0 && !dots.empty(); --count) {
    dots.back()->Destroy();
    dots.pop_back();
  }
}

void PageDots::SetCurrent(int page) {
  // A page outside the range leaves all dots in their normal state.
  for (int index = 0; index < std::ssize(dots); ++index) {
    Node& dot = *dots[index];
    dot.SetWidth(index == page ? CurrentDotWidthUnits : DotWidthUnits);
    dot.Find("DotSelect")->SetActive(index == page);
    dot.Find("DotNormal")->SetActive(index != page);
  }
  GetNode().NotifyContentChanged();
}

}  // namespace tesselko

#pragma once

#include <array>

namespace tesselko {

// A queue of at most Capacity values that never allocates. Index 0 is the oldest.
template <class T, int Capacity>
class Ring {
public:
  int Count() const { return count; }
  const T& operator[](int index) const { return values[(first + index) % Capacity]; }

  // A full ring drops its oldest value.
  void Add(const T& value) {
    if (count == Capacity) RemoveOldest();
    values[(first + count++) % Capacity] = value;
  }
  void RemoveOldest() {
    first = (first + 1) % Capacity;
    --count;
  }
  void Clear() { count = 0; }

private:
  std::array<T, Capacity> values{};
  int first = 0;
  int count = 0;
};

}  // namespace tesselko

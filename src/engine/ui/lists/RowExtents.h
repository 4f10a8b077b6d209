#pragma once

#include <optional>
#include <vector>

namespace engine {

// Where each row of a list begins. A row is measured only once it has been shown; until then it is taken to be as
// long as the average of those that have.
class RowExtents {
public:
  int Count() const { return static_cast<int>(lengths.size()); }
  // The rows that remain keep their measures.
  void SetCount(int count);
  void Measure(int row, float length);

  float Length(int row) const { return lengths[row].value_or(Estimate()); }
  // `row` may be Count(), which gives the length of them all.
  float Start(int row) const { return Starts()[row]; }
  // The nearest row when the distance lies outside them all. There must be a row.
  int RowAt(float distance) const;

private:
  float Estimate() const;
  const std::vector<float>& Starts() const;

  std::vector<std::optional<float>> lengths;
  double measuredLength = 0;
  int measuredCount = 0;
  // Empty while out of date.
  mutable std::vector<float> starts;
};

}  // namespace engine

/*
 * Adds up the lengths of rows, measured or estimated, into a table of starts that RowAt searches.
 * SetCount and Measure keep the running sum and count behind the estimate in step with `lengths`,
 * and empty the table when it no longer holds; the next lookup rebuilds it.
 */
#include "engine/ui/lists/RowExtents.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float FirstGuessUnits = 100;

}  // namespace

void RowExtents::SetCount(int count) {
  for (int row = count; row < Count(); ++row) {
    measuredLength -= lengths[row].value_or(0);
    measuredCount -= lengths[row].has_value();
  }
  lengths.resize(count);
  starts.clear();
}

void RowExtents::Measure(int row, float length) {
  if (lengths[row] == length) return;
  const float oldLength = Length(row);
  const float oldEstimate = Estimate();
  measuredLength += length - lengths[row].value_or(0);
  measuredCount += !lengths[row].has_value();
  lengths[row] = length;
  // A changed estimate moves rows that are still unmeasured, even if this row is as long as was
  // assumed.
  if (length != oldLength || Estimate() != oldEstimate) starts.clear();
}

int RowExtents::RowAt(float distance) const {
  const auto after = std::ranges::upper_bound(Starts(), distance);
  // With starts 0, 100 and 250, a distance of 100 finds 250 and steps back to row 1.
  return std::clamp(static_cast<int>(after - starts.begin()) - 1, 0, Count() - 1);
}

// Whole units, so that a new estimate moves the rows by a distance that a float holds exactly.
float RowExtents::Estimate() const {
  return measuredCount > 0 ? static_cast<float>(std::round(measuredLength / measuredCount)) : FirstGuessUnits;
}

const std::vector<float>& RowExtents::Starts() const {
  if (starts.empty()) {
    const float estimate = Estimate();
    double start = 0;
    starts.push_back(0);
    for (const auto& length : lengths) starts.push_back(static_cast<float>(start += length.value_or(estimate)));
  }
  return starts;
}

}  // namespace engine

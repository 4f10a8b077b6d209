/*
 * Turns a month number into its translated name through a fixed table of keys.
 */
#pragma once

#include <array>

#include "framework/localization/Localize.h"

namespace tesselko {

// `month` is 1 to 12; any other has no name.
inline std::string LocalizedMonthName(int month) {
  constexpr std::array Names{"January"_loc,   "February"_loc, "March"_loc,    "April"_loc,
                             "May"_loc,       "June"_loc,     "July"_loc,     "August"_loc,
                             "September"_loc, "October"_loc,  "November"_loc, "December"_loc};
  // Month 1 reads index 0 and 12 reads index 11; 0 and 13 fail the test before the table is
  // touched.
  return month >= 1 && month <= std::ssize(Names) ? Localize(Names[month - 1]) : "";
}

}  // namespace tesselko

/*
 * Writes the stored values that mark the tutorials and one journey's popup as already seen.
 */
#pragma once

#include "Tesselko.h"
#include "engine/io/Preferences.h"

// Preferences, to be set before a launch, of a player who has seen it all.
namespace tesselko::Veteran {

inline void SkipTutorials() {
  constexpr const char* TutorialKeys[]{"Newbee_FirstOpenPictrue",
                                       "Newbee_FirstChoose",
                                       "Newbee_FirstPlay",
                                       "Newbie_Tool_NeedSidePiecesStep",
                                       "Newbie_Tool_NeedClearPiecesStep",
                                       "Newbie_Tool_NeedBigPicStep",
                                       "Newbie_Tool_NeedChangeSkinStep",
                                       "Newbie_Tool_NeedTipsStep"};
  // A tutorial whose key is not in the list stays untouched.
  for (const char* key : TutorialKeys) Preferences::SetInt(key, 1);
}

// The popup shows three times at first, so a count of three uses those up for this journey. A
// journey with another id can still bring it up.
inline void SkipJourneyPopup(std::int64_t journeyId) {
  Preferences::SetString("journey_popupshow_id", std::to_string(journeyId));
  Preferences::SetInt("journey_popupshow_times", 3);
}

}  // namespace tesselko::Veteran

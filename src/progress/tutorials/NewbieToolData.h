/*
 * Loads a needed flag for each of five tool tutorials from Preferences when it is constructed, and
 * on completion clears the flag and stores 1 under its key. Reading a flag touches no storage.
 */
#pragma once

#include <string_view>

#include "Tesselko.h"
#include "engine/io/Preferences.h"

namespace tesselko {

// The tips step has no entry, since NewbieToolManager publishes it without queueing it.
enum class NewbieToolStep { SidePieces, ClearPieces, BigPic, ChangeSkin };

// Which tool tutorials the player still needs. Whatever the keys say, a stored 1 means done.
class NewbieToolData {
public:
  void SetSidePiecesStepComplate() { Complete(needSidePiecesStep, SidePiecesKey); }
  void SetClearPiecesStepComplate() { Complete(needClearPiecesStep, ClearPiecesKey); }
  void SetBigPicStepComplate() { Complete(needBigPicStep, BigPicKey); }
  void SetChangeSkinStepComplate() { Complete(needChangeSkinStep, ChangeSkinKey); }
  void SetTipsStepComplate() { Complete(needTipsStep, TipsKey); }

  // Read once, so a change made to Preferences elsewhere does not reach a living object.
  bool needSidePiecesStep = IsNeeded(SidePiecesKey);
  bool needClearPiecesStep = IsNeeded(ClearPiecesKey);
  bool needBigPicStep = IsNeeded(BigPicKey);
  bool needChangeSkinStep = IsNeeded(ChangeSkinKey);
  bool needTipsStep = IsNeeded(TipsKey);

private:
  // Saved names: renaming one would bring its finished tutorial back.
  static constexpr std::string_view SidePiecesKey = "Newbie_Tool_NeedSidePiecesStep";
  static constexpr std::string_view ClearPiecesKey = "Newbie_Tool_NeedClearPiecesStep";
  static constexpr std::string_view BigPicKey = "Newbie_Tool_NeedBigPicStep";
  static constexpr std::string_view ChangeSkinKey = "Newbie_Tool_NeedChangeSkinStep";
  static constexpr std::string_view TipsKey = "Newbie_Tool_NeedTipsStep";

  static bool IsNeeded(std::string_view key) { return Preferences::GetInt(key) == 0; }

  static void Complete(bool& need, std::string_view key) {
    need = false;
    Preferences::SetInt(key, 1);
  }
};

}  // namespace tesselko

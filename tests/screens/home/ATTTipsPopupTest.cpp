/*
 * Closes the tracking note and follows the consequences: the click callback fires, the popup
 * hides, and a permission request lands in the attribution journal.
 */
#include "engine/io/Files.h"
#include "screens/home/ATTTipsPopup.h"
#include "services/StandIns.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

using ATTTipsPopupTest = HostTest;

TEST_F(ATTTipsPopupTest, ClosingItAsksForThePermission) {
  ProvideStandIns(/*headless=*/true);
  Node& popup = AddCanvas().AddChild("Tips", BuildATTTipsPopup);
  bool told = false;
  popup.Get<ATTTipsPopup>()->onCloseClickAction.Connect(popup, [&told] { told = true; });
  Shot("tracking-note");

  Tap("Close");
  EXPECT_TRUE(told);
  EXPECT_FALSE(popup.IsActiveSelf());
  Stop();
  // Read only after Stop, which destroys the host, so the popup has to be checked before it. A
  // missing journal reads as empty and fails the search below.
  const std::string journal = Files::Read(dataFolder.Path() / "attribution.jsonl").value_or("");
  EXPECT_NE(journal.find("trackingPermissionRequest"), std::string::npos);
}

}  // namespace
}  // namespace tesselko

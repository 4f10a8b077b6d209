#pragma once

#include <functional>
#include <string>

#include "player/ScriptedPlayer.h"
#include "screens/game/GamePanel.h"
#include "support/TempFolder.h"

namespace tesselko::bench {

// The whole game on a headless 1080 x 1920 screen, freshly installed and played through touches by someone who needs no
// tutorial. Every step throws when the game does not follow.
class Session {
public:
  // Returns with the home list on screen.
  explicit Session(const std::string& contentUrl);

  HeadlessHost& Host() { return host; }
  Hand& Fingers() { return hand; }
  ScriptedPlayer Player() { return ScriptedPlayer{host}; }
  static GamePanel& GameScreen();

  // Draws the scene and waits for the last pixel.
  void Show();
  // Lets time pass, with a picture drawn every now and then.
  void Watch(Seconds time);
  void RunUntil(const std::function<bool()>& condition, std::string_view what);

  // From the home list, through the chooser, up to the tap that starts the first picture anew.
  void ChooseGame(int pieceCount);
  void AwaitGame();
  void Place(int pieceCount);
  // From the last piece, through the reward, back to the home list.
  void LeaveFinishedGame();

private:
  void Tap(std::string_view pathEnd);

  TempFolder dataFolder;
  HeadlessHost host;
  Hand hand{host};
};

}  // namespace tesselko::bench

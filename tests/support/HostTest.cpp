/*
 * Runs a headless host for a test, from launch through relaunches to the end, and gives tests ways
 * to wait, tap and take pictures. Start creates the host and its hand and then calls OnLaunch,
 * where a fixture builds its scene; Stop takes them down and can be called again without harm.
 * Waiting counts simulated frames, not real time.
 */
#include "support/HostTest.h"

#include "engine/core/WallClock.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Raycaster.h"

// The software rasteriser and the test server's library hand memory between their own threads with locks that
// ThreadSanitizer cannot see, for neither is built with it.
extern "C" const char* __tsan_default_suppressions() {
  return "race:swrast_dri.so\n"
         "race:libcpp-httplib.so\n";
}

namespace engine {

void HostTest::Stop(Exit exit) {
  if (!host) return;
  // Any other kind of exit drops the host without telling it to quit.
  if (exit == Exit::Quit) host->Quit();
  // Read while the host still exists: the next launch starts one second after this one ended, so
  // the clock never runs backwards.
  options.unixSeconds = WallClock::UnixSeconds() + 1;
  // The hand refers to the host and has to go first.
  hand.reset();
  host.reset();
}

void HostTest::Start() {
  hand.emplace(host.emplace(options));
  OnLaunch();
}

void HostTest::Relaunch(Exit exit) {
  Stop(exit);
  Start();
}

void HostTest::RunFrames(int count) {
  for (; count > 0; --count) Host().RunFrame();
}

bool HostTest::RunUntil(const std::function<bool()>& condition, double timeout) {
  // The condition is tested before the first frame and again after the last one, so something
  // already true costs no time.
  for (double waited = 0; !condition(); waited += HeadlessHost::FrameTime) {
    if (waited >= timeout) return false;
    Host().RunFrame();
  }
  return true;
}

Node& HostTest::AddCanvas(std::string name, int sortingOrder) {
  Node& node = Scenes::Root().AddChild(std::move(name));
  node.Add<Canvas>(sortingOrder);
  node.Add<Raycaster>();
  return node;
}

Node& HostTest::AwaitNode(std::string_view pathEnd, double timeout) {
  // No frame runs between the two searches, so the second finds what the first did.
  if (RunUntil([&] { return FindActive(pathEnd) != nullptr; }, timeout)) return *FindActive(pathEnd);
  Shot("failure");
  throw std::runtime_error{fmt::format("No active node at .../{}", pathEnd)};
}

Node& HostTest::AwaitText(std::string_view text, double timeout) {
  if (RunUntil([&] { return FindText(text) != nullptr; }, timeout)) return *FindText(text);
  Shot("failure");
  throw std::runtime_error{fmt::format("Nothing on screen reads '{}'", text)};
}

void HostTest::TapWhenStill(Handle<Node> node) {
  // Something that never rests, such as a pulsing button, is tapped where it is after this long.
  constexpr int MostFrames = 90;
  constexpr int StillFrames = 3;
  for (int frame = 0, still = 0; frame < MostFrames && still < StillFrames; ++frame) {
    const Rect before = node->WorldRect();
    RunFrames();
    // Any movement starts the count over. A node that moves for 5 frames and then rests is tapped
    // after 8.
    still = node->WorldRect() == before ? still + 1 : 0;
  }
  Fingers().Tap(*node);
}

void HostTest::Shot(std::string_view name) {
  // Without this variable no picture is taken, so tests can call Shot freely. A relative folder is
  // resolved against the working directory.
  const char* folder = std::getenv("TESSELKO_SHOTS");
  if (!folder) return;
  const auto file = std::filesystem::absolute(folder) / fmt::format("{}.png", name);
  EXPECT_TRUE(Files::Write(file, ImageCodec::EncodePng(Host().Screenshot()))) << file;
}

}  // namespace engine

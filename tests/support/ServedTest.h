#pragma once

#include <chrono>
#include <string>

#include "Tesselko.h"
#include "content_server/ContentServer.h"
#include "engine/core/WallClock.h"
#include "engine/io/Paths.h"
#include "services/Deployment.h"
#include "support/HostTest.h"

namespace tesselko {

// A running engine whose content address leads to a content server of the test's own. Link `content_server`.
class ServedTest : public HostTest {
protected:
  using Fault = server::ContentServer::Fault;

  // What a stalled request costs in real time. Work that is merely slow, on a busy machine, gets as long.
  static constexpr std::chrono::seconds StallPatience{2};

  ServedTest() { EXPECT_TRUE(server.Start()); }

  void OnLaunch() override {
    Deployment::Current().contentUrl = server.BaseUrl();
    server.SetTime({std::chrono::sys_seconds{std::chrono::seconds{WallClock::UnixSeconds()}},
                    std::chrono::seconds{WallClock::UtcOffset()}});
  }

  // From now on, paths that contain `pathPart` get this answer.
  void Answer(std::string pathPart, std::string body, int status = 200) {
    server.AddFault({.pathPart = std::move(pathPart), .reply = server::Reply{status, std::move(body)}});
  }

  // Such requests get no answer until the faults are cleared, and the virtual clock soon stops waiting for them.
  void Stall(std::string pathPart) {
    server.AddFault({.pathPart = std::move(pathPart), .delay = Fault::Stall});
    Host().SetPatience(StallPatience);
  }

  std::string FileUrl(const std::string& name) const { return server.SiteUrl() + "/files/" + name; }

  // Rendered pictures are kept in the build tree, for every test to share.
  server::ContentServer server{{.resourceFolder = Paths::DefaultResources(),
                                .cacheFolder = Paths::DefaultResources() / "../../server-cache",
                                .port = 0,
                                .recordRequests = true}};
};

}  // namespace tesselko

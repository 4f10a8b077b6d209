#pragma once

#include "Tesselko.h"
#include "content_server/ContentServer.h"
#include "engine/scene/Component.h"

namespace tesselko {

// The content server inside the game, for when no content address is set. A game that finds the port taken uses
// the server that is already there, and takes over should that one go.
class LocalContent final : public Component {
public:
  LocalContent();

  std::string BaseUrl() const { return server.BaseUrl(); }

private:
  void Awake() override;
  void Update() override;
  Routine KeepServing();

  server::ContentServer server;
};

}  // namespace tesselko

/*
 * Keeps a list of handlers for each message in one global table and passes them the payload as an
 * untyped pointer. Handlers of dead owners are skipped on delivery and removed when another is
 * added to the same message.
 */
#include "framework/messaging/MessageBus.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Guarded.h"

namespace tesselko {

struct MessageBus::Table : std::map<GameMessage, std::vector<Handler>> {};

void MessageBus::Add(GameMessage message, Handler handler) {
  auto& handlers = Global<Table>()[message];
  std::erase_if(handlers, [](const Handler& known) { return !known.owner.IsAlive(); });
  // Comparing with the first is enough, since each handler passed this check as it came in. Once
  // all owners have died, the message may take another payload type.
  if (!handlers.empty() && handlers.front().payloadType != handler.payloadType) {
    throw std::logic_error("This message already has handlers of another kind");
  }
  if (std::ranges::find(handlers, handler) == handlers.end()) handlers.push_back(std::move(handler));
}

void MessageBus::Remove(GameMessage message, const Handler& handler) {
  std::erase(Global<Table>()[message], handler);
}

void MessageBus::Deliver(GameMessage message, std::type_index payloadType, const void* payload) {
  // A copy: the handlers may subscribe and unsubscribe.
  const auto handlers = Global<Table>()[message];
  Guarded([&] {
    for (const Handler& handler : handlers) {
      // The type must match because the handler casts the pointer unchecked. An earlier handler
      // may have destroyed this owner.
      if (handler.payloadType == payloadType && handler.owner.IsAlive()) handler.call(payload);
    }
  });
}

void MessageBus::Clear(GameMessage message) {
  Global<Table>().erase(message);
}

void MessageBus::ClearAll() {
  Global<Table>().clear();
}

}  // namespace tesselko

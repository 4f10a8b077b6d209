#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

// A recipe for a node and everything below it. Each copy is built afresh, so the handles between its parts point
// into that copy.
struct NodeTemplate {
  std::string name;
  Node::Builder build;

  explicit operator bool() const { return static_cast<bool>(build); }

  Node& Instantiate(Node& parent) const { return parent.AddChild(name, build); }
};

}  // namespace engine

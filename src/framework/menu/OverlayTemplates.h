#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeinfo>

#include "engine/core/Global.h"
#include "engine/scene/NodeTemplate.h"
#include "framework/menu/MenuOverlay.h"

namespace tesselko {

// The recipes from which a controller builds an overlay the first time it is asked for one of that type.
//
//   OverlayTemplates::Register<SettingsPanel>(BuildSettingsPanel);
class OverlayTemplates {
public:
  // `build` adds a T to the node it is given, which is named after the type. A later recipe replaces an earlier one.
  template <std::derived_from<MenuOverlay> T>
  static void Register(Node::Builder build) {
    Global<OverlayTemplates>().byPath[PathOf(typeid(T))] = {TypeName<T>(), std::move(build)};
  }

  static std::string PathOf(const std::type_info& type) { return "UI/Prefab/" + TypeName(type); }

  // Null when none is registered.
  static const NodeTemplate* Load(const std::string& path) {
    const auto& templates = Global<OverlayTemplates>().byPath;
    const auto found = templates.find(path);
    return found != templates.end() ? &found->second : nullptr;
  }

private:
  std::map<std::string, NodeTemplate> byPath;
};

}  // namespace tesselko

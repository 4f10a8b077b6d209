#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Rect.h"

namespace engine {

// What the atlas builder made of one folder of art: the resource art/<atlas>/index.json.
struct AtlasIndex {
  static constexpr const char* FileName = "index.json";

  struct Page {
    // Beside the index.
    std::string file;
    // A page that holds many sprites stays loaded. One that holds a single large picture goes with its last user.
    bool shared = false;
    bool repeats = false;

    void Members(auto& member) {
      member("file", file);
      member("shared", shared);
      member("repeats", repeats);
    }
  };

  struct Entry {
    int page = 0;
    Rect uv = UnitRect;
    Vec2 size;
    Insets border;

    void Members(auto& member) {
      member("page", page);
      member("u", uv.x);
      member("v", uv.y);
      member("uLength", uv.width);
      member("vLength", uv.height);
      member("size", size);
      member("left", border.left);
      member("bottom", border.bottom);
      member("right", border.right);
      member("top", border.top);
    }
  };

  std::vector<Page> pages;
  std::map<std::string, Entry> sprites;

  void Members(auto& member) {
    member("pages", pages);
    member("sprites", sprites);
  }
};

}  // namespace engine

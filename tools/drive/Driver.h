#pragma once

#include <iosfwd>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Tesselko.h"
#include "engine/platform/HeadlessHost.h"

namespace tesselko {

// Plays a headless host by text commands, as docs/driver.md describes them.
class Driver {
public:
  explicit Driver(HeadlessHost& host) : host(host) {}

  // Answers each line with one line of JSON, until "quit" or the end of the input. Both quit the game.
  void Serve(std::istream& commands, std::ostream& answers);

private:
  class Arguments;

  // Throws when the command cannot be carried out.
  nlohmann::json Execute(std::string_view command, Arguments& arguments);
  void Touch(std::string_view command, Arguments& arguments);
  void SaveScreenshot(const std::string& file);

  HeadlessHost& host;
  std::set<int> fingersDown;
  bool quitting = false;
};

}  // namespace tesselko

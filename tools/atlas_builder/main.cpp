/*
 * Builds one atlas from the command line: it finds the drawings, rasterises them, adds them to the
 * builder and finishes it. The first error ends the run with the path it concerns.
 */
#include <filesystem>
#include <set>

#include <fmt/core.h>

#include "atlas_builder/AtlasBuilder.h"
#include "atlas_builder/Rasteriser.h"
#include "engine/io/Files.h"

namespace {

namespace fs = std::filesystem;
using namespace tesselko::art;

// The set puts the paths in order, which a directory iterator does not promise, so page numbers do
// not depend on the file system.
std::set<fs::path> DrawingsBelow(const fs::path& folder) {
  std::set<fs::path> found;
  for (const fs::path& file : fs::recursive_directory_iterator{folder}) {
    if (file.extension() == ".svg") found.insert(file);
  }
  return found;
}

}  // namespace

int main(int count, char** arguments) {
  if (count != 5) {
    fmt::print(stderr, "Usage: atlas-builder SVG_FOLDER OUTPUT_FOLDER CACHE_FOLDER RSVG_CONVERT\n");
    return 2;
  }
  const fs::path sourceFolder = arguments[1];
  const Rasteriser rasteriser{.program = arguments[4], .cacheFolder = arguments[3]};

  fs::path atWork = sourceFolder;
  try {
    AtlasBuilder builder{arguments[2]};
    for (const fs::path& svg : DrawingsBelow(sourceFolder)) {
      atWork = svg;
      // ui/button.svg below the source folder is named ui/button.
      const std::string name = svg.lexically_relative(sourceFolder).replace_extension();
      // A file that cannot be read counts as empty text, which Parse rejects.
      const Drawing drawing = Drawing::Parse(engine::Files::Read(svg).value_or(""));
      builder.Add(name, drawing, rasteriser.Rasterise(svg, name, drawing.PixelSize()));
    }
    // A failure from here on belongs to no single drawing.
    atWork = sourceFolder;
    builder.Finish();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: error: {}\n", atWork.string(), error.what());
    return 1;
  }
}

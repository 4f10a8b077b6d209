#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tesselko::server {

// A region of a source picture. One that would stick out of the picture is pushed back in.
struct Crop {
  float x = 0.5f;     // The centre, as a fraction of the picture's width.
  float y = 0.5f;     // The centre, as a fraction of the picture's height, from the top.
  float size = 1.0f;  // 1 is the largest region of the wanted shape that fits.
  bool mirrored = false;
};

// One photograph or illustration on disk.
struct Source {
  std::string id;  // Goes into picture codes, and so into saves: never reuse one for another picture.
  std::filesystem::path file;
  std::vector<Crop> crops;  // The best first; never empty.
  std::size_t subject = 0;  // An index into Manifest::subjects.

  // The listed crops, then as many mirrored and tightened forms of them as are asked for.
  Crop Variant(std::size_t number) const;
};

struct CollectionPlan {
  std::string name;
  std::string description;
  Source cover;
  std::vector<Source> sources;
};

// The pictures that a catalogue is made from.
struct Manifest {
  std::vector<std::string> subjects;
  std::vector<Source> sources;  // The presets first, then the subjects in turn, so that neighbours differ.
  std::size_t presetCount = 0;
  std::vector<CollectionPlan> collections;

  // Reads a manifest file. Throws when it is malformed or names a picture that is not installed.
  static Manifest Load(const std::filesystem::path& file);

  // Each sub-folder becomes a subject, with the JPEG and PNG files in it. Throws when there are none.
  static Manifest Scan(const std::filesystem::path& folder);
};

}  // namespace tesselko::server

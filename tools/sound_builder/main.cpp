/*
 * Turns a JSON recipe into a WAV file, exiting with 1 on failure and 2 on wrong usage.
 */
#include <stdexcept>

#include <fmt/core.h>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "sound_builder/Synthesiser.h"

int main(int count, char** arguments) {
  using namespace engine;
  using namespace tesselko::sound;

  if (count != 3) {
    fmt::print(stderr, "Usage: sound-builder RECIPE.json SOUND.wav\n");
    return 2;
  }
  try {
    const auto recipe = Json::Read<SoundRecipe>(Files::Read(arguments[1]).value_or(""), JsonMapping::Plain);
    // Synthesis and encoding finish before Write is called, so a recipe they reject leaves the
    // output file untouched.
    const auto written = Files::Write(arguments[2], EncodeWav(Synthesise(recipe)));
    // Write returns its failure, so throwing brings it to the same handler.
    if (!written) throw std::runtime_error(written.error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: error: {}\n", arguments[1], error.what());
    return 1;
  }
}

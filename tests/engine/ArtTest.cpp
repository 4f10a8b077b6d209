/*
 * Takes drawings through the whole art path: Add() writes an SVG, has it rasterised and passes it
 * to the builder, Finish() completes the set, and Sprite::Load() finds it under the resource
 * folder. Finish() must therefore precede any load. Probed pixels show placement and orientation,
 * and weak pointers show who keeps a texture alive.
 */
#include <fmt/core.h>

#include "atlas_builder/AtlasBuilder.h"
#include "atlas_builder/Rasteriser.h"
#include "engine/gfx/Sprite.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "support/HostTest.h"
#include "support/Pixels.h"

namespace engine {
namespace {

using namespace tesselko::art;

constexpr Color Red{1, 0, 0};
constexpr Color Blue{0, 0, 1};

class Art : public HostTest {
protected:
  void OnLaunch() override { Paths::Set({.data = dataFolder.Path(), .resources = resources.Path()}); }

  // Red above blue.
  void Add(const std::string& name, std::string_view attributes) {
    const std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="9" {}>
      <rect width="100%" height="100%" fill="blue"/><rect width="100%" height="50%" fill="red"/></svg>)",
                                        attributes);
    const auto file = resources.Path() / (name + ".svg");
    ASSERT_TRUE(Files::Write(file, svg));
    const Drawing drawing = Drawing::Parse(svg);
    const Rasteriser rasteriser{"rsvg-convert", resources.Path() / "cache"};
    builder.Add(name, drawing, rasteriser.Rasterise(file, name, drawing.PixelSize()));
  }

  static Color At(const Sprite& sprite, Vec2 share) {
    const Vec2 uv = sprite.uv.PointAt(share);
    // Sprite coordinates run upward and bitmap rows downward, hence 1 - uv.y.
    return sprite.texture->ReadPixels().At(Vec2{uv.x, 1 - uv.y} * Vec2{sprite.texture->Size()});
  }

  TempFolder resources;
  // Declared after the folder, whose path it needs.
  AtlasBuilder builder{resources.Path() / "art" / "test"};
};

TEST_F(Art, SmallArtSharesPagesAndKeepsItsMeasures) {
  Add("panel", R"(width="50" height="30" data-border="1 2 3 4")");
  for (int index = 0; index < 5; ++index) Add(fmt::format("tile{}", index), R"(width="600" height="600")");
  builder.Finish();

  const Sprite panel = Sprite::Load("test/panel");
  EXPECT_EQ(panel.size, Vec2(50, 30));
  EXPECT_EQ(panel.border, (Insets{1, 2, 3, 4}));
  EXPECT_EQ(panel.texture, Sprite::Load("test/tile0").texture);
  for (const Sprite& sprite : {panel, Sprite::Load("test/tile3"), Sprite::Load("test/tile4")}) {
    EXPECT_THAT(At(sprite, {0.5f, 0.55f}), LooksLike(Red));
    EXPECT_THAT(At(sprite, {0.5f, 0.45f}), LooksLike(Blue));
    // This point lies just outside the sprite, three units for a tile of 600. Its colour must
    // continue there, or filtering would bleed in whatever lies beside it.
    EXPECT_THAT(At(sprite, {1.005f, 1.005f}), LooksLike(Red));
  }

  log.Expect("no art named \"test/absent\"");
  EXPECT_FALSE(Sprite::Load("test/absent"));
  EXPECT_THROW(Drawing::Parse(R"(<svg width="100%" height="10">)"), std::runtime_error);
}

TEST_F(Art, LargeAndRepeatingArtGoesWithItsLastUser) {
  Add("wall", R"(width="1080" height="100")");
  Add("weave", R"(width="16" height="16" data-wrap="repeat")");
  Add("dot", R"(width="16" height="16")");
  builder.Finish();

  const auto staysLoaded = [](std::string_view name) {
    // The sprite is a temporary that dies with this statement, so the texture survives only if
    // something else holds it.
    const std::weak_ptr texture = Sprite::Load(name).texture;
    return !texture.expired();
  };
  EXPECT_FALSE(staysLoaded("test/wall"));
  EXPECT_FALSE(staysLoaded("test/weave"));
  EXPECT_TRUE(staysLoaded("test/dot"));
  // Repeating relies on coordinates that span the whole texture, which rules out sharing a page.
  EXPECT_EQ(Sprite::Load("test/weave").uv, UnitRect);
}

}  // namespace
}  // namespace engine

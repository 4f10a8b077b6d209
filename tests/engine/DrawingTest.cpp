/*
 * Draws small scenes through Batcher into a texture, reads the pixels back and counts the draw
 * calls. A test calls Begin, then Add for each quad, then End, which fills `picture`; only then do
 * At and the draw count describe the scene. Quads may be regrouped to save draw calls, but the
 * picture must look as if they were drawn in the order of the Add calls. Scene coordinates start
 * at the bottom left.
 */
#include "engine/gfx/Batcher.h"
#include "engine/gfx/Graphics.h"
#include "support/HostTest.h"
#include "support/Pixels.h"

namespace engine {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

TexturePtr Flat(Color color) {
  return Texture::FromBitmap(Bitmap::Filled({2, 2}, color));
}

// Draws one unit to a pixel.
class Drawing : public HostTest {
protected:
  static constexpr int Side = 400;
  static constexpr Rect Whole{0, 0, Side, Side};

  void TearDown() override {
    // Members would otherwise live until the destructor, which runs after TearDown. The batcher
    // and the target have to go before the host is torn down.
    batcher.reset();
    target.reset();
    HostTest::TearDown();
  }

  void Begin(Color background = Color::Black()) {
    // A new target for each picture keeps pixels of an earlier one out of the result.
    target = Texture::Create(Vec2Int{Side});
    batcher->Begin(target, Whole, background);
  }

  // `box` is the radius, blur and outline of a rounded box that fills the quad.
  void Add(const Rect& area, const TexturePtr& texture, Color color = Color::White(), std::optional<Vec3> box = {},
           const MaterialPtr& material = nullptr) {
    std::vector<Vertex> quad;
    // The corners go around the quad, and uv doubles as the position within the area: (0, 1) is
    // the top left.
    for (const Vec2& uv : {Vec2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
      Vertex& vertex = quad.emplace_back(Vertex{area.PointAt(uv), color, uv});
      if (!box) continue;
      // Each corner carries its offset from the centre and half the size. For a quad of 100 by 100
      // the first corner gets (-50, -50) and (50, 50).
      vertex.uv1 = {vertex.position - area.Center(), area.Size() * 0.5f};
      vertex.uv2 = {*box, 0};
    }
    batcher->AddQuads(quad, texture, material);
  }

  void End() {
    batcher->End();
    picture = target->ReadPixels();
  }

  // Bitmap rows count from the top, so y = 0 is row 399.
  Color At(int x, int y) const { return picture.At({x, Side - 1 - y}); }

  std::optional<Batcher> batcher{std::in_place};
  TexturePtr target;
  Bitmap picture;
};

TEST_F(Drawing, TexturesAreUprightAndCounted) {
  const std::size_t bytesBefore = Graphics::Stats().textureBytes;
  const Bitmap redOverGlass{{1, 2}, {255, 0, 0, 255, 0, 0, 255, 128}};
  auto texture = Texture::FromBitmap(redOverGlass, {TextureFilter::Nearest});
  EXPECT_EQ(texture->ReadPixels(), redOverGlass);
  // Two pixels of four bytes, without mipmaps.
  EXPECT_EQ(Graphics::Stats().textureBytes, bytesBefore + 8);
  texture.reset();
  EXPECT_EQ(Graphics::Stats().textureBytes, bytesBefore);

  Begin(Green);
  Add(Whole, Texture::FromBitmap(redOverGlass));
  End();
  EXPECT_THAT(At(0, Side - 1), LooksLike(Red));
  // The lower pixel is blue with half alpha, so half of the green shows through.
  EXPECT_THAT(At(0, 0), LooksLike(Color{0, 0.5f, 0.5f}));

  log.Expect("cannot hold a texture");
  // One pixel wider than the device allows gives null and a logged error.
  EXPECT_EQ(Texture::Create({Graphics::Device().maxTextureSize + 1, 1}), nullptr);
}

TEST_F(Drawing, FilteredEdgesHaveNoDarkFringe) {
  Begin(Color::White());
  Add(Whole, Texture::FromBitmap({{2, 1}, {255, 255, 255, 255, 0, 0, 0, 0}}));
  End();
  // Halfway between opaque white and transparent black, colour and alpha are both half. Blending
  // that as plain colour would give a grey of 0.75 on white; weighting colour by alpha before
  // filtering keeps it white.
  EXPECT_THAT(At(Side / 2, 0), LooksLike(Color::White()));
}

TEST_F(Drawing, QuadsJoinEarlierBatchesOnlyWhereTheOrderCannotShow) {
  const auto red = Flat(Red);
  const auto green = Flat(Green);
  Begin();
  // Each red quad starts above the green one before it, so it can join the first red batch unseen.
  // Twenty quads need two calls.
  for (float y = 0; y < 200; y += 20) {
    Add({0, y, 40, 20}, red);
    Add({10, y, 20, 10}, green);
  }
  End();
  EXPECT_EQ(Graphics::Stats().drawCalls, 2);
  EXPECT_THAT(At(15, 185), LooksLike(Green));
  EXPECT_THAT(At(15, 195), LooksLike(Red));

  Begin();
  Add({0, 0, 30, 30}, red);
  Add({0, 0, 20, 20}, green);
  Add({0, 0, 10, 10}, red);
  End();
  // The last red quad covers the green one and so cannot move beneath it. The count covers this
  // picture alone, not the two calls before.
  EXPECT_EQ(Graphics::Stats().drawCalls, 3);
  EXPECT_THAT(At(5, 5), LooksLike(Red));
}

// A batch stands in the way only where its quads are, not everywhere between them.
TEST_F(Drawing, QuadsJoinPastTheGapsOfALaterBatch) {
  struct Case {
    Rect last;
    int drawCalls;
    Vec2Int red;
    Vec2Int green;
  };
  const auto red = Flat(Red);
  const auto green = Flat(Green);
  for (const auto& [last, drawCalls, atRed, atGreen] :
       {Case{{100, 100, 10, 10}, 2, {105, 105}, {305, 305}}, Case{{302, 302, 4, 4}, 3, {303, 303}, {301, 301}}}) {
    Begin();
    Add({150, 150, 20, 20}, red);
    Add({0, 0, 10, 10}, green);
    Add({300, 300, 10, 10}, green);
    Add(last, red);
    End();
    EXPECT_EQ(Graphics::Stats().drawCalls, drawCalls);
    EXPECT_THAT(At(atRed.x, atRed.y), LooksLike(Red));
    EXPECT_THAT(At(atGreen.x, atGreen.y), LooksLike(Green));
  }
}

TEST_F(Drawing, PlainQuadsSlipBeneathAMaterialOnlyWhereTheOrderCannotShow) {
  const auto blue = Material::Create("Unlit/Color");
  blue->SetColor("_Color", Blue);
  Begin();
  Add({0, 0, 30, 30}, nullptr, Color::White(), {}, blue);
  Add({100, 0, 30, 30}, Flat(Red));
  Add({100, 0, 10, 10}, nullptr, Color::White(), {}, blue);
  Add({0, 0, 10, 10}, Flat(Green));
  End();
  // Three calls suffice if the red quad is drawn before the first blue one, which it does not
  // touch: red, both blues, green. The green quad covers blue and has to stay last.
  EXPECT_EQ(Graphics::Stats().drawCalls, 3);
  EXPECT_THAT(At(105, 5), LooksLike(Blue));
  EXPECT_THAT(At(125, 5), LooksLike(Red));
  EXPECT_THAT(At(5, 5), LooksLike(Green));
}

TEST_F(Drawing, EveryMipmapOfAnOddSizedPictureIsItsAverage) {
  // Red and blue rows in turn, above a green lower half.
  const Vec2Int size{75, 129};
  Bitmap bitmap = Bitmap::Filled(size, Green);
  for (int y = 0; y < size.y / 2; ++y) {
    std::ranges::copy(Bitmap::Filled({size.x, 1}, y % 2 ? Red : Blue).pixels, bitmap.Row(y));
  }
  const auto texture = Texture::FromBitmap(bitmap, {TextureFilter::Mipmapped});
  // These heights shrink the picture about 4, 8 and 16 times. A level that merely picked rows
  // would show pure red or blue instead of the mixture.
  for (const int height : {32, 16, 8}) {
    Begin();
    Add({0, 0, 20, static_cast<float>(height)}, texture);
    End();
    EXPECT_THAT(At(10, height * 3 / 4), LooksLike(Color{0.5f, 0, 0.5f})) << height;
    EXPECT_THAT(At(10, 0), LooksLike(Green)) << height;
  }
}

TEST_F(Drawing, ClipsAndFadesAlsoLargeOpaquePictures) {
  Begin(Blue);
  batcher->SetClip(Rect{10, 20, 300, 300});
  Add(Whole, Flat(Red), Color::White().WithAlpha(0.5f));
  // This quad lies wholly outside the clip and must not cost a draw call, which leaves two.
  Add({350, 350, 10, 10}, Flat(Green));
  batcher->SetClip(std::nullopt);
  Add({390, 0, 10, 10}, nullptr, Green);
  End();
  EXPECT_EQ(Graphics::Stats().drawCalls, 2);
  EXPECT_THAT(At(10, 20), LooksLike(Color{0.5f, 0, 0.5f}));
  // The clip covers x from 10 up to 310 and y from 20 up to 320: the lower edges belong to it, the
  // upper ones do not.
  EXPECT_THAT(At(9, 20), LooksLike(Blue));
  EXPECT_THAT(At(10, 320), LooksLike(Blue));
  EXPECT_THAT(At(395, 5), LooksLike(Green));
}

// The background is left out only under an opaque quad over every pixel, so nothing of the last picture remains.
TEST_F(Drawing, EveryPictureStartsFromItsBackground) {
  struct Case {
    Rect area;
    Color tint;
    bool clipped;
    Color atRightEdge;
  };
  const Case cases[]{{Whole, Color::White(), false, Red},
                     {{-5, -5, Side + 10, Side + 10}, Color::White(), false, Red},
                     {{0, 0, Side - 1, Side}, Color::White(), false, Blue},
                     {Whole, Color::White().WithAlpha(0.5f), false, Color{0.5f, 0, 0.5f}},
                     {Whole, Color::White(), true, Blue}};
  for (const auto& [area, tint, clipped, atRightEdge] : cases) {
    Begin();
    Add(Whole, nullptr, Green);
    End();
    // Calls the batcher directly to keep the same target. The green of the first picture would
    // show wherever the background was wrongly left out.
    batcher->Begin(target, Whole, Blue);
    if (clipped) batcher->SetClip(Rect{0, 0, Side - 1, Side});
    Add(area, Flat(Red), tint);
    End();
    EXPECT_THAT(At(Side - 1, Side / 2), LooksLike(atRightEdge)) << area.width << " wide, alpha " << tint.a;
  }
}

TEST_F(Drawing, RoundedBoxesAreFilledOutlinedOrBlurred) {
  Begin();
  Add({0, 0, 100, 100}, Flat(Red), Color::White(), Vec3{30, 0, 0});
  Add({100, 0, 100, 100}, nullptr, Green, Vec3{30, 0, 5});
  Add({200, 0, 100, 100}, nullptr, Blue, Vec3{0, 40, 0});
  End();
  // The point is 38 from the centre of the corner's arc at (30, 30), beyond the radius of 30.
  EXPECT_THAT(At(3, 3), LooksLike(Color::Black()));
  EXPECT_THAT(At(0, 50), LooksLike(Red));
  EXPECT_THAT(At(102, 50), LooksLike(Green));
  // An outline of 5 leaves the inside empty.
  EXPECT_THAT(At(150, 50), LooksLike(Color::Black()));
  // The blur is centred on the edge: half strength there, full strength 25 further in.
  EXPECT_THAT(At(200, 50), LooksLike(Color{0, 0, 0.5f}));
  EXPECT_THAT(At(225, 50), LooksLike(Blue));
}

TEST_F(Drawing, MeshesAndBlitsUseTheirOwnMaterialsValues) {
  const auto white = Material::Create("Unlit/Color");
  ASSERT_TRUE(white && white->HasProperty("_Color"));
  white->SetColor("_Color", Color::White());
  // Changing the clone must leave the original white, as the mesh drawn below shows.
  white->Clone()->SetColor("_Color", Blue);

  const auto mask = Texture::Create({8, 8}, PixelFormat::R8);
  const auto copy = Texture::Create({8, 8}, PixelFormat::Rg8);
  Graphics::Clear(mask, Color::Clear());
  // The triangle fills the lower left half of the view, where one unit is four pixels.
  Graphics::DrawMesh(mask, {10, 10, 2, 2}, {{{10, 10}, {12, 10}, {10, 12}}, {0, 1, 2}}, *white);
  Graphics::Blit(mask, copy);
  // The mask has only a red channel, so white arrives as red. This At is the bitmap's own and
  // counts rows from the top: row 6 is near the bottom.
  EXPECT_THAT(copy->ReadPixels().At({1, 6}), LooksLike(Red));
  EXPECT_THAT(copy->ReadPixels().At({6, 1}), LooksLike(Color::Black()));

  log.Expect("No/Such.frag is missing");
  EXPECT_EQ(Material::Create("No/Such"), nullptr);
}

}  // namespace
}  // namespace engine

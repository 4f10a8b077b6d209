/*
 * Puts together the nodes of the tiles, rows and collection covers, and sets the handles through
 * which their components reach them. BuildTile makes what the picture tiles have in common, and a
 * builder may add parts of its own after it. The builders of picture rows make no tiles: they
 * store a tile builder that PictureTileRow::Init runs later. The components use most of these
 * handles unchecked, so the handles must be set before the first fill.
 */
#include "screens/home/tiles/TileLayout.h"

#include "engine/ui/Gradient.h"
#include "framework/controls/ButtonScaleEffect.h"
#include "framework/kit/Kit.h"
#include "screens/home/tiles/CollectionDetailPictureItemComponent.h"
#include "screens/home/tiles/CollectionsPictureItemComponent.h"
#include "screens/home/tiles/DailyPictureItemComponent.h"
#include "screens/home/tiles/LibraryPictureItemComponent.h"
#include "screens/home/tiles/PictureTileRow.h"

namespace tesselko {
namespace {

constexpr float BadgeMargin = 18;
constexpr float BadgeHeight = 60;
constexpr Color BadgeShade = Color::Hex(0x16151B, 0.62f);
constexpr TextLook BadgeText = Theme::Number.Sized(34).Tinted(Color::White());
constexpr float CoverTextMargin = 40;

// The label is inset by 14 on both sides, which leaves 96 of the pill's 124 for the words.
Node& AddTag(Node& row, std::string name, TextKey words, Color color) {
  Node& tag = Kit::Pill(row, std::move(name), At::Center({124, 52}), color).GetNode();
  Kit::Label(tag, "Label", At::Fill(Insets::Symmetric(14, 0)), words, BadgeText.Sized(30));
  return tag;
}

// The tags for new and free pictures share a row, while the video tag has a corner to itself and
// takes no room from them. SetItemData switches all three at each fill.
void AddTags(BasePictureItemViewComponent& tile) {
  Node& tags = Kit::Row(tile.GetNode(), "Tags", At::TopBand(BadgeHeight, BadgeMargin, BadgeMargin), 10, {0, 0.5f});
  tile.mTagNew = AddTag(tags, "New", "New"_loc, Theme::Alert);
  tile.mTagFree = AddTag(tags, "Free", "Free"_loc, Theme::Done);

  const Placement corner = At::TopRight(Vec2{BadgeHeight}, Vec2{BadgeMargin});
  tile.mTagVidio = Kit::Pill(tile.GetNode(), "Video", corner, BadgeShade).GetNode();
  Kit::Icon(*tile.mTagVidio, "Icon", At::Center({44, 44}), "play_arrow", Color::White());
}

// The percentage and the completed mark are children of one group, so ShowProgress can hide both
// through the group or choose between them inside it. The mark is 76 high, more than the group's
// 60, so it is not bound to the height of the badge.
void AddProgressBadge(BasePictureItemViewComponent& tile) {
  Node& badge = Kit::Group(tile.GetNode(), "Progress", At::BottomRight({124, BadgeHeight}, Vec2{BadgeMargin}));
  Node& pill = Kit::Pill(badge, "Percent", At::Fill(), BadgeShade).GetNode();
  tile.mObjProgressGroup = badge;
  tile.mObjPercent = pill;
  tile.mProgress = Kit::Label(pill, "Label", At::Fill(Insets::Symmetric(12, 0)), {}, BadgeText);

  Node& mark = Kit::Pill(badge, "Complete", At::BottomRight({76, 76}), Color::White()).GetNode();
  // The inset of 5 lets the white pill beneath show as a ring around a disc 66 across.
  Kit::Pill(mark, "Disc", At::Fill(Insets::All(5)), Theme::Done);
  Kit::Icon(mark, "Icon", At::Center({52, 52}), "check", Color::White());
  tile.mObjCompleteIcon = mark;
}

// Takes the base type, so each kind of picture tile gets the same parts. The component must
// already be on its node, as everything is built under that node.
void BuildTile(BasePictureItemViewComponent& tile) {
  Node& node = tile.GetNode();
  MakePressableCover(node);
  const PictureFrame& frame = Kit::Picture(node, "Cover", At::Fill());
  tile.placeholder = frame.Placeholder();
  tile.mPicture = frame.Picture();
  AddTags(tile);
  AddProgressBadge(tile);
}

// These values replace the defaults in PictureTileRow and have to be in place before Init, which
// makes the tiles from itemPrefab and lays them out with the padding and spacing. The casts drop
// any fraction, since both fields are whole numbers.
void BuildRow(PictureTileRow& row, Node::Builder buildTile) {
  row.itemPrefab = {"Item", std::move(buildTile)};
  row.paddingLeft = static_cast<int>(Theme::Margin);
  row.spacing = static_cast<int>(Theme::Gap);
}

}  // namespace

void MakePressableCover(Node& node) {
  Kit::Pressable(node);
  // Relies on Kit::Pressable having run, because the effect is used without a check. At 0.96 a
  // cover 900 wide shrinks to 864.
  auto& effect = *node.Get<ButtonScaleEffect>();
  effect.pressedScale = 0.96f;
  effect.enableDragThreshold = true;
}

// The parts are references to nodes and components under `row`, valid only as long as these exist.
// The name starts out without text, and the caller has to set it.
CoverParts AddCollectionCover(Node& row) {
  Node& card = Kit::Group(row, "Card", At::Fill(Insets::Symmetric(Theme::Margin, 0)));
  MakePressableCover(card);
  RawImage& picture = Kit::Picture(card, "Cover", At::Fill()).Picture();
  // Darkens towards the name, which must be legible on any picture.
  Kit::Box(card, "Shade", At::BottomBand(260), Color::White(), Theme::TileRadius)
      .GetNode()
      .Add<Gradient>(Color::Clear(), Color::Black().WithAlpha(0.66f));

  const Placement namePlace{{0, 0}, {0.76f, 0}, {CoverTextMargin, 28}, {0, 112}};
  return {card, picture, Kit::Label(card, "Name", namePlace, {}, Theme::Title.Left().OneLine().Tinted(Color::White()))};
}

void BuildLibraryPictureTile(Node& node) {
  BuildTile(node.Add<LibraryPictureItemComponent>());
}

void BuildCollectionDetailPictureTile(Node& node) {
  BuildTile(node.Add<CollectionDetailPictureItemComponent>());
}

void BuildDailyPictureTile(Node& node) {
  auto& tile = node.Add<DailyPictureItemComponent>();
  BuildTile(tile);
  // The leaf belongs to daily tiles alone. ShowView writes to mDate on every fill without a check,
  // so this builder must always set it.
  Node& leaf = Kit::Box(node, "Date", At::BottomLeft({88, 76}, Vec2{BadgeMargin}), Theme::Card, 20).GetNode();
  tile.mDate = Kit::Label(leaf, "Day", At::Fill(), {}, Theme::Number);
}

void BuildLibraryPictureRow(Node& node) {
  // The component added here is a subclass, yet TileRows looks it up as PictureTileRow. It can
  // therefore handle library and daily rows alike.
  BuildRow(node.Add<LibraryPictureItemList>(), BuildLibraryPictureTile);
}

void BuildDailyPictureRow(Node& node) {
  BuildRow(node.Add<DailyPictureItemList>(), BuildDailyPictureTile);
}

void BuildCollectionRow(Node& node) {
  auto& tile = node.Add<CollectionsPictureItemComponent>();
  // The cover has to be the first thing added to the row: CollectionsPictureItemComponent::Init
  // connects the tap to child 0, which must be the card.
  const CoverParts cover = AddCollectionCover(node);
  // Init works out the row's height from the width of this node, so it has to be assigned by then.
  tile.content = cover.card;
  tile.mPicture = cover.picture;
  tile.mTxtDesc = cover.name;

  Node& count =
      Kit::Pill(cover.card, "Count", At::BottomRight({148, 64}, {CoverTextMargin - 8, 36}), BadgeShade).GetNode();
  Kit::Icon(count, "Icon", At::Left({40, 40}, 22), "photo_library", Color::White());
  // The left inset keeps the number clear of the icon. Of the pill's 148, 66 are left for it: 148
  // - 66 - 16.
  tile.mTxtImageCount = Kit::Label(count, "Number", At::Fill({.left = 66, .right = 16}), {}, BadgeText);

  Node& lock = Kit::Pill(cover.card, "Lock", At::TopRight({88, 88}, Vec2{Theme::Gap}), BadgeShade).GetNode();
  Kit::Icon(lock, "Icon", At::Center({48, 48}), "lock", Color::White());
  tile.mLockIcon = lock;
}

}  // namespace tesselko

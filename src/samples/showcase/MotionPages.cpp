/*
 * Builds the pages for a popup, a looping video and a sprite sheet. The popup is added to the
 * canvas that holds the page; a fade and a scale tween bring it in, and closing runs both the
 * other way before it is destroyed. The video and sprite pages set up something that plays and
 * share AddPauseButton, which passes each change to them through a callback.
 */
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/media/VideoPlayer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/backgrounds/UIGridSpriteSheetAnimator.h"
#include "framework/kit/Kit.h"
#include "samples/showcase/ShowcasePages.h"

namespace tesselko::Showcase {
namespace {

constexpr Seconds PopTime = 0.35f;
constexpr float ShrunkenScale = 0.7f;
constexpr int SheetSideCells = 4;
constexpr float PictureSide = 900;
constexpr Vec2 ButtonSize{520, Theme::ButtonHeight};

Node& AddPopupCard(Node& scrim) {
  Node& card = Kit::Card(scrim, "Card", At::Center({880, 680}), Theme::PopupRadius);
  Kit::Icon(card, "Emblem", At::Top({160, 160}, 64), "extension", Theme::Accent);
  Kit::Label(card, "Title", At::TopBand(90, 240, 64), "A tweened popup", Theme::Title);
  Kit::Label(card, "Text", At::TopBand(120, 335, 64),
             "It scales in over a fading scrim, and destroys itself from its own tween.", Theme::QuietBody);
  return card;
}

void OpenPopup(Node& canvas) {
  Node& scrim = Kit::HitArea(canvas, "Popup");
  Kit::Box(scrim, "Scrim", At::Fill(), Theme::Scrim);
  auto& group = scrim.Add<CanvasGroup>();
  group.SetAlpha(0);
  Node& card = AddPopupCard(scrim).SetLocalScale(ShrunkenScale);
  Fade(group, 1, Theme::FadeTime);
  // OutBack overshoots, so the card grows a little past full size before it settles.
  TweenScale(card, 1.0f, PopTime).SetEase(Ease::OutBack);

  Kit::PillButton(card, "Close", At::Bottom(ButtonSize, 64), "Close").onClick.Connect(scrim, [&] {
    // Comes first, so that a second press on Close during the fade cannot start the closing again.
    group.SetInteractable(false);
    // Lasts FadeTime and not PopTime, to end together with the fade, whose completion destroys the
    // card along with the scrim.
    TweenScale(card, ShrunkenScale, Theme::FadeTime).SetEase(Ease::InBack);
    Fade(group, 0, Theme::FadeTime).OnComplete(scrim, [&scrim] { scrim.Destroy(); });
  });
}

// A button below the page's picture that says what it will do next.
void AddPauseButton(Node& page, std::function<void(bool plays)> setPlaying) {
  Button& button = Kit::PillButton(page, "Pause", At::Top(ButtonSize, PictureSide + 96), "Pause");
  // The playing state lives in the lambda, which is mutable for that reason. It starts as true, so
  // the first press calls setPlaying(false) and turns the label to "Play".
  button.onClick.Connect(page, [&button, setPlaying = std::move(setPlaying), plays = true]() mutable {
    plays = !plays;
    setPlaying(plays);
    Kit::SetWords(Kit::LabelOf(button), plays ? "Pause" : "Play");
  });
}

}  // namespace

void BuildPopupPage(Node& page) {
  Kit::PillButton(page, "Open", At::Center(ButtonSize), "Open a popup").onClick.Connect(page, [&page] {
    OpenPopup(page.GetInParents<Canvas>()->GetNode());
  });
}

void BuildVideoPage(Node& page) {
  PictureFrame& frame = Kit::Picture(page, "Video", At::Top(Vec2{PictureSide}, Theme::Margin));
  auto& player = page.Add<VideoPlayer>();
  // The target texture needs the video's size, so it is made once the player is prepared.
  // Connected before SetFile and Play, so that the signal cannot be missed.
  player.onPrepared.Connect(frame, [&] {
    player.SetTargetTexture(Texture::Create(player.VideoSize()));
    frame.SetPicture(player.TargetTexture());
  });
  player.onError.Connect(page, [](const std::string& error) { Log::Error("The showcase's video failed: {}", error); });
  player.SetFile(Resources::Find("TestClip.mp4").value_or(""));
  player.SetLooping(true);
  player.Play();
  AddPauseButton(page, [&player](bool plays) { plays ? player.Play() : player.Pause(); });
}

void BuildSpriteSheetPage(Node& page) {
  const TexturePtr sheet = Sprite::Load("showcase/star-sheet").texture;
  Node& card = Kit::Card(page, "Card", At::Top(Vec2{PictureSide}, Theme::Margin));
  Kit::Group(card, "Sheet", At::Bottom({400, 400}, 48)).Add<RawImage>(sheet);

  Node& star = Kit::Group(card, "Star", At::Top({}, 230));
  star.Add<RawImage>(sheet);
  auto& animator = star.Add<UIGridSpriteSheetAnimator>();
  // Four cells a side give 4 * 4 = 16 frames, so the sheet has to be a full square grid.
  animator.columns = animator.rows = SheetSideCells;
  animator.frames = SheetSideCells * SheetSideCells;
  AddPauseButton(page, [&animator](bool plays) { plays ? animator.Play() : animator.Stop(); });
}

}  // namespace tesselko::Showcase

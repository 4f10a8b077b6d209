/*
 * Builds a page of sample texts and a page for changing the language. The samples stand in a
 * scrolling column whose cards take their height from the text, so scripts that wrap differently
 * can be compared. The language page uses fixed positions instead: it hands a LanguageSelector its
 * two arrows, its dropdown and its caption, and adds phrases given by key. A row of shortcuts
 * below goes through LocalizationExample and not through the selector.
 */
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/scroll/ScrollRect.h"
#include "framework/kit/Kit.h"
#include "framework/localization/LanguageSelector.h"
#include "samples/localization/LocalizationExample.h"
#include "samples/showcase/ShowcasePages.h"

namespace tesselko::Showcase {
namespace {

struct Sample {
  const char* script;
  const char* text;
  // Picks only the alignment of the sample's label; it sets nothing about the order of the
  // letters.
  bool runsRightToLeft = false;
};

constexpr Sample Samples[] = {
    {"Latin",
     "Every piece has its place. Start with the corners, follow the edges, and the picture will come together."},
    {"Arabic", "لكل قطعة مكانها. ابدأ بالزوايا، ثم اتبع الحواف، وستكتمل الصورة شيئًا فشيئًا حتى القطعة رقم 400.", true},
    {"Hindi", "हर टुकड़े की अपनी जगह है। कोनों से शुरू करें, किनारों के साथ आगे बढ़ें, और पूरा चित्र धीरे-धीरे बन जाएगा।"},
    {"Thai", "ชิ้นส่วนทุกชิ้นมีที่ของมัน เริ่มจากมุมทั้งสี่แล้วต่อไปตามขอบ จากนั้นภาพก็จะค่อยๆปรากฏขึ้นจนเสร็จสมบูรณ์"},
    {"Japanese", "どのピースにも居場所があります。まず角から始めて、ふちをたどれば、少しずつ絵が完成します。"},
};

void AddSampleCard(Node& column, const Sample& sample) {
  Node& card = Kit::Card(column, sample.script, At::Fill());
  // The label fills the card's width and wraps there, and the card's preferred height then follows
  // from the number of lines.
  card.Add<LinearLayout>(AxisY, LinearLayoutOptions{.padding = Insets::Symmetric(40, 28),
                                                    .spacing = 8,
                                                    .widths = ChildSize::Fill,
                                                    .heights = ChildSize::Preferred});
  Kit::Label(card, "Script", At::Fill(), sample.script, Theme::Caption.Left().Tinted(Theme::Accent));
  Kit::Label(card, "Sample", At::Fill(), sample.text,
             sample.runsRightToLeft ? Theme::Body.Right() : Theme::Body.Left());
}

// The caption keeps 96 free on its right for the arrow, which is 64 wide. The dropdown takes its
// text style from the caption, so the choices match it.
Dropdown& AddDropdown(Node& parent, const Placement& place) {
  Node& node = Kit::Card(parent, "Dropdown", place);
  Text& caption =
      Kit::Label(node, "Caption", At::Fill({.left = Theme::Margin, .right = 96}), "", Theme::Body.Left().OneLine());
  Kit::Icon(node, "Arrow", At::Right({64, 64}, Theme::Gap), "expand_more", Theme::QuietInk);
  return node.Add<Dropdown>(caption, DropdownStyle{.text = caption.Style(),
                                                   .textColor = Theme::Ink,
                                                   .chosenTextColor = Theme::Accent,
                                                   .cornerRadius = Theme::TileRadius});
}

void AddLanguageShortcuts(Node& row) {
  // Three buttons of this width take 966 of the row, before any gaps.
  constexpr Vec2 Size{322, Theme::TouchSize};
  auto& example = row.Add<LocalizationExample>();
  // Takes the action as a pointer to a method, so that each button is connected directly to the
  // one LocalizationExample on the row.
  const auto add = [&](const char* name, const char* label, void (LocalizationExample::*choose)()) {
    Kit::PillButton(row, name, At::Center(Size), label, Kit::Secondary).onClick.Connect(example, choose);
  };
  add("English", "English", &LocalizationExample::SetEnglish);
  add("Chinese", "简体中文", &LocalizationExample::SetChinese);
  add("Japanese", "日本語", &LocalizationExample::SetJapanese);
}

}  // namespace

void BuildTextPage(Node& page) {
  Node& column = page.Add<ScrollRect>(AxisY).MakeContent();
  column.Add<LinearLayout>(AxisY, LinearLayoutOptions{.padding = {Theme::Margin, Theme::Margin, Theme::Margin, 8},
                                                      .spacing = Theme::Gap,
                                                      .widths = ChildSize::Fill,
                                                      .heights = ChildSize::Preferred});
  // Makes the content as tall as its cards together, which is what gives the ScrollRect a distance
  // to scroll.
  column.Add<ContentSizeFitter>(FitAxes::Height);
  for (const Sample& sample : Samples) AddSampleCard(column, sample);
}

void BuildLanguagePage(Node& page) {
  constexpr Vec2 StepSize{Theme::ButtonHeight};
  constexpr Vec2 StepMargin{Theme::Margin, Theme::Gap};
  auto& selector = page.Add<LanguageSelector>();
  selector.previousButton = Kit::IconButton(page, "Previous", At::TopLeft(StepSize, StepMargin), "chevron_left");
  selector.nextButton = Kit::IconButton(page, "Next", At::TopRight(StepSize, StepMargin), "chevron_right");
  // The side inset adds up the margin, the width of one arrow and a gap, so that the dropdown fits
  // between the two arrows at their height.
  selector.languageDropdown =
      AddDropdown(page, At::TopBand(StepSize.y, StepMargin.y, StepMargin.x + StepSize.x + Theme::Gap));

  Node& card = Kit::Card(page, "Phrases", At::TopBand(640, 220, Theme::Margin));
  selector.currentLanguageText = Kit::Label(card, "Current", At::TopBand(120, 48, 48), "", Theme::Title);
  Node& phrases = Kit::Column(card, "Column", At::Fill({48, 48, 48, 180}));
  // These are keys and not plain strings like the samples, as they are the words that show the
  // chosen language.
  for (const TextKey& key : {"Settings"_loc, "Collections"_loc, "Continue"_loc, "Nothing here yet"_loc}) {
    Kit::Label(phrases, "Phrase", At::Fill(), key, Theme::QuietBody.Sized(48));
  }
  // The card above starts at 220 and is 640 high, so it ends at 860 and leaves 40 before this row.
  // A change to either figure has to move the row too.
  AddLanguageShortcuts(Kit::Row(page, "Shortcuts", At::TopBand(Theme::TouchSize, 900)));
}

}  // namespace tesselko::Showcase

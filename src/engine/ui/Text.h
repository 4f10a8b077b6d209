#pragma once

#include <string>

#include "engine/text/Label.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace engine {

// UTF-8 text in any script, wrapped and shrunk to fit its node as the style allows.
class Text : public Graphic {
public:
  explicit Text(std::string text = {}, const TextStyle& style = {}, Color color = Color::Black());

  // Labels on nodes enlarged beyond this are stretched and no longer rasterised anew.
  static void SetLargestSharpZoom(float zoom);

  const std::string& GetText() const { return text; }
  void SetText(std::string value);
  const TextStyle& Style() const { return style; }
  void SetStyle(const TextStyle& value);

  // On one line for each line of the text.
  float PreferredWidth() const override;
  // Wrapped at the node's present width.
  float PreferredHeight() const override;

  std::span<const Vertex> Quads(const CanvasState& state) override;
  const TexturePtr& MainTexture() const override { return label.Image().texture; }

protected:
  void BuildQuads(const Rect& rect, std::vector<Vertex>& vertices) const override;

private:
  std::string text;
  TextStyle style;
  Label label;
  Rect uv;
  Rect bounds;
};

}  // namespace engine

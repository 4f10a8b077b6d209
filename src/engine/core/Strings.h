#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Letter case and white space here mean those of ASCII.
namespace engine {

std::string_view Trim(std::string_view text);
inline bool IsBlank(std::string_view text) {
  return Trim(text).empty();
}

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The number that `text` spells out in full, blanks around it aside.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace engine

/*
 * Text helpers that change or skip ASCII characters only, whatever the locale, so the bytes of
 * longer UTF-8 characters pass through untouched. Trim returns a view into its argument, which
 * must outlive it.
 */
#include "engine/core/Strings.h"

#include <algorithm>

namespace engine {
namespace {

char LowerLetter(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperLetter(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view Blanks = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return {};
  // For "  ab " the first is 2 and the last is 3, so the length is 2.
  return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower{text};
  std::ranges::transform(lower, lower.begin(), LowerLetter);
  return lower;
}

std::string ToUpper(std::string_view text) {
  std::string upper{text};
  std::ranges::transform(upper, upper.begin(), UpperLetter);
  return upper;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Both sides are lowered one character at a time during the comparison, without copies.
  return std::ranges::equal(a, b, {}, LowerLetter, LowerLetter);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  // What follows the last separator is a piece even when empty: "a," gives "a" and "", and an
  // empty text gives one empty piece.
  pieces.emplace_back(text);
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 forever. Inserted text is not searched again: replacing "aa"
  // by "a" in "aaa" gives "aa".
  for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

}  // namespace engine

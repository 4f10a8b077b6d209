/*
 * Turns JSON text into a tree of values and back. Parse feeds the parser's events to a
 * TreeBuilder, which keeps a stack of open containers and hands over the finished root. Write
 * sends the tree through a TextWriter, which recurses and appends to one string. Objects are lists
 * of members in their order of arrival, duplicates included, so Find and Set search from the back
 * and the last of a name counts.
 */
#include "engine/io/JsonValue.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"

namespace engine {
namespace {

// Everything that walks a value recurses, so depth is bounded where values come in.
constexpr std::size_t DeepestNesting = 64;
constexpr std::size_t SpacesPerLevel = 2;

// Builds a value from the parser's events. The method names are the parser's.
class TreeBuilder {
public:
  bool null() { return Add({}); }
  bool boolean(bool flag) { return Add(flag); }
  bool number_integer(std::int64_t number) { return Add(number); }
  // The parser reports non-negative integers here. Those above the std::int64_t range, from
  // 9223372036854775808 on, are kept as doubles and may lose their last digits.
  bool number_unsigned(std::uint64_t number) {
    return std::in_range<std::int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
  }
  bool number_float(double number, const std::string&) { return Add(number); }
  bool string(std::string& text) { return Add(std::move(text)); }
  bool binary(nlohmann::json::binary_t&) { return false; }

  bool start_array(std::size_t) { return Open(); }
  // Close runs before Add, so the finished array goes to the container around it, or becomes the
  // root, and not into itself.
  bool end_array() { return Add(Close().elements); }

  bool start_object(std::size_t) { return Open(); }
  // Adds the member with a null value, which the next Add at this level overwrites.
  bool key(std::string& name) {
    open.back().members.push_back({std::move(name), {}});
    return true;
  }
  bool end_object() { return Add(Close().members); }

  // Throwing here leaves the parse at once, which is why Parse does not look at the parser's
  // return value.
  bool parse_error(std::size_t position, const std::string&, const std::exception&) {
    throw JsonError(fmt::format("not valid JSON at byte {}", position));
  }

  JsonValue TakeRoot() { return std::move(root); }

private:
  // An open array or object; only the list that matches its kind gets filled.
  struct Container {
    JsonValue::Array elements;
    JsonValue::Object members;
  };

  bool Open() {
    // Checked before the push: 64 containers may be open at once, and the 65th throws.
    if (open.size() == DeepestNesting) throw JsonError("JSON nested too deeply");
    open.emplace_back();
    return true;
  }

  Container Close() {
    Container container = std::move(open.back());
    open.pop_back();
    return container;
  }

  // Inside an object a key has always come first, which is what tells it from an array.
  bool Add(JsonValue value) {
    // For {"a":[1]}, the 1 finds no members on top of the stack and joins the elements. The closed
    // array then finds the member "a" and becomes its value, and the closed object finds an empty
    // stack and becomes the root.
    if (open.empty()) {
      root = std::move(value);
    } else if (open.back().members.empty()) {
      open.back().elements.push_back(std::move(value));
    } else {
      open.back().members.back().value = std::move(value);
    }
    return true;
  }

  std::vector<Container> open;
  JsonValue root;
};

// Serves for one text: TakeText moves the result out.
class TextWriter {
public:
  explicit TextWriter(JsonLayout layout) : indented(layout == JsonLayout::Indented) {}

  std::string TakeText() { return std::move(text); }

  void Write(const JsonValue& value) {
    if (const auto* flag = value.As<bool>()) {
      text += *flag ? "true" : "false";
    } else if (const auto* integer = value.As<std::int64_t>()) {
      text += std::to_string(*integer);
    } else if (const auto* number = value.As<double>()) {
      // JSON has no infinity or NaN, so they are written as 0.0. A whole double keeps its
      // fraction, as in 3.0, and so reads back as a double and not as an integer.
      text += nlohmann::json(std::isfinite(*number) ? *number : 0.0).dump();
    } else if (const auto* string = value.As<std::string>()) {
      WriteQuoted(*string);
    } else if (const auto* elements = value.As<JsonValue::Array>()) {
      WriteList('[', *elements, ']');
    } else if (const auto* members = value.As<JsonValue::Object>()) {
      WriteList('{', *members, '}');
    } else {
      text += "null";
    }
  }

private:
  void Write(const JsonValue::Member& member) {
    WriteQuoted(member.name);
    text += indented ? ": " : ":";
    Write(member.value);
  }

  void WriteQuoted(const std::string& string) {
    // Nearly every text needs no escaping, and a save holds thousands of them.
    if (std::ranges::all_of(string, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; })) {
      text.append(1, '"').append(string).append(1, '"');
    } else {
      // Text outside ASCII stays UTF-8. Invalid bytes become the replacement character, where the
      // library's default would throw.
      text += nlohmann::json(string).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
  }

  template <class Item>
  void WriteList(char opening, const std::vector<Item>& items, char closing) {
    text += opening;
    ++depth;
    for (const Item& item : items) {
      // Compares addresses and not values, so an item equal to the first still gets its comma.
      if (&item != &items.front()) text += ',';
      BreakLine();
      Write(item);
    }
    // Lowered before the line break, so the closing bracket lines up with the line that opened it.
    // An empty list skips the break and stays "[]" in both layouts.
    --depth;
    if (!items.empty()) BreakLine();
    text += closing;
  }

  void BreakLine() {
    if (indented) text.append(1, '\n').append(depth * SpacesPerLevel, ' ');
  }

  bool indented;
  std::size_t depth = 0;
  std::string text;
};

}  // namespace

JsonValue::JsonValue() = default;
JsonValue::JsonValue(std::in_place_t, bool flag) : value(flag) {}
JsonValue::JsonValue(std::in_place_t, std::int64_t number) : value(number) {}
// Goes through the shortest text that gives back the float, so 0.1f is stored as 0.1 and not as
// 0.10000000149. If that text does not parse, the float is widened directly.
JsonValue::JsonValue(float number) : value(ParseNumber<double>(fmt::format("{}", number)).value_or(number)) {}
JsonValue::JsonValue(double number) : value(number) {}
JsonValue::JsonValue(std::string text) : value(std::move(text)) {}
JsonValue::JsonValue(std::string_view text) : value(std::string{text}) {}
JsonValue::JsonValue(const char* text) : value(std::string{text}) {}
JsonValue::JsonValue(Array elements) : value(std::move(elements)) {}
JsonValue::JsonValue(Object members) : value(std::move(members)) {}

JsonValue::JsonValue(const JsonValue& other) = default;
JsonValue::JsonValue(JsonValue&& other) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue& other) = default;
JsonValue& JsonValue::operator=(JsonValue&& other) noexcept = default;
JsonValue::~JsonValue() = default;

// Takes one whole document: text left over after the first value is an error. Throws JsonError on
// bad syntax or too deep nesting.
JsonValue JsonValue::Parse(std::string_view text) {
  TreeBuilder builder;
  nlohmann::json::sax_parse(text, &builder);
  return builder.TakeRoot();
}

std::string JsonValue::Write(JsonLayout layout) const {
  TextWriter writer{layout};
  writer.Write(*this);
  return writer.TakeText();
}

std::string JsonValue::ToString() const {
  // A text comes back bare, without quotes or escapes, and null as nothing; other values come back
  // as JSON.
  if (const auto* text = As<std::string>()) return *text;
  return IsNull() ? "" : Write();
}

bool JsonValue::IsNull() const {
  return std::holds_alternative<std::monostate>(value);
}

const JsonValue* JsonValue::Find(std::string_view name) const {
  const auto* members = As<Object>();
  if (!members) return nullptr;
  // Searches from the back, so {"a":1,"a":2} gives 2, as JsonMapper::Find does.
  const auto found = std::ranges::find(members->rbegin(), members->rend(), name, &Member::name);
  return found == members->rend() ? nullptr : &found->value;
}

void JsonValue::Set(std::string_view name, JsonValue member) {
  // A value of another kind is dropped: setting a member on the number 5 leaves an object with
  // just that member.
  if (!As<Object>()) value = Object{};
  auto& members = std::get<Object>(value);
  const auto found = std::ranges::find(members.rbegin(), members.rend(), name, &Member::name);
  if (found == members.rend()) {
    members.push_back({std::string{name}, std::move(member)});
  } else {
    // The member keeps its place in the order, and earlier duplicates of the name stay as they
    // are.
    found->value = std::move(member);
  }
}

// Kinds are compared as well as contents, so the integer 1 does not equal the double 1.0.
bool JsonValue::operator==(const JsonValue& other) const = default;

}  // namespace engine

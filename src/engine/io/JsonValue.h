#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A text that is not JSON, or a value that does not fit its member.
class JsonError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

enum class JsonLayout { Compact, Indented };

// Any JSON value. Objects keep their members in order.
//
//   JsonValue payload = JsonValue::Object{{"pieces", 36}, {"source", "daily"}};
class JsonValue {
public:
  struct Member;
  using Array = std::vector<JsonValue>;
  using Object = std::vector<Member>;

  // Null.
  JsonValue();
  JsonValue(std::same_as<bool> auto flag) : JsonValue(std::in_place, flag) {}
  template <std::integral Integer>
    requires(!std::same_as<Integer, bool>)
  JsonValue(Integer number) : JsonValue(std::in_place, static_cast<std::int64_t>(number)) {}
  // Keeps the digits the float prints with: 0.1f is written as 0.1.
  JsonValue(float number);
  JsonValue(double number);
  JsonValue(std::string text);
  JsonValue(std::string_view text);
  JsonValue(const char* text);
  JsonValue(Array elements);
  JsonValue(Object members);

  // Out of line, which spares every file that holds a value from compiling them.
  JsonValue(const JsonValue& other);
  JsonValue(JsonValue&& other) noexcept;
  JsonValue& operator=(const JsonValue& other);
  JsonValue& operator=(JsonValue&& other) noexcept;
  ~JsonValue();

  // Throws JsonError, also for invalid UTF-8 and for nesting deeper than any honest document's.
  static JsonValue Parse(std::string_view text);
  // Always valid JSON: invalid UTF-8 becomes U+FFFD and a number that is not finite 0.
  std::string Write(JsonLayout layout = JsonLayout::Compact) const;
  // A text as it is, null as an empty text, anything else as JSON.
  std::string ToString() const;

  bool IsNull() const;
  // Null unless it holds a T: bool, std::int64_t, double, std::string, Array or Object.
  template <class T>
  const T* As() const {
    return std::get_if<T>(&value);
  }

  // The last member of that name; null when there is none or this is no object.
  const JsonValue* Find(std::string_view name) const;
  // Replaces or appends a member. Anything but an object first becomes an empty one.
  void Set(std::string_view name, JsonValue member);

  bool operator==(const JsonValue& other) const;

private:
  JsonValue(std::in_place_t, bool flag);
  JsonValue(std::in_place_t, std::int64_t number);

  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};

struct JsonValue::Member {
  std::string name;
  JsonValue value;

  bool operator==(const Member&) const = default;
};

}  // namespace engine

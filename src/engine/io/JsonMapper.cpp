/*
 * Converts single JSON values to C++ ones and looks up members for the templates in the header,
 * which walk records, lists and maps. A value that does not fit ends in Fail, which throws with
 * the path kept in `trail`.
 */
#include "engine/io/JsonMapper.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace engine {
namespace {

// Beyond this a double no longer tells neighbouring integers apart.
constexpr double LargestExactInteger = 0x1p53;

}  // namespace

void JsonMapper::Read(const JsonValue& from, bool& to) {
  // Fail does not return, so the dereference below it is reached only with a bool present.
  if (!from.As<bool>()) Fail("true or false");
  to = *from.As<bool>();
}

void JsonMapper::Read(const JsonValue& from, float& to) {
  double number = 0;
  Read(from, number);
  to = static_cast<float>(number);
  // Checked after narrowing: 1e39 is finite as a double but infinite as a float.
  if (!std::isfinite(to)) Fail("a smaller number");
}

void JsonMapper::Read(const JsonValue& from, double& to) {
  if (const auto* integer = from.As<std::int64_t>()) {
    to = static_cast<double>(*integer);
  } else if (const auto* number = from.As<double>()) {
    to = *number;
  } else {
    Fail("a number");
  }
}

void JsonMapper::Read(const JsonValue& from, std::string& to) {
  // Null passes and becomes the empty text, which is what ToString gives for it.
  if (!from.IsNull() && !from.As<std::string>()) Fail("a text");
  to = from.ToString();
}

std::string_view JsonMapper::NameOf(std::string_view name, const JsonMemberOptions& options) const {
  return mapping == JsonMapping::Disk && !options.diskName.empty() ? options.diskName : name;
}

// An exact match beats one in another case wherever it stands, and among equals the last wins.
// Looking for "id" in {"id":1,"id":2,"ID":3} gives 2. The pointer leads into `members`.
const JsonValue* JsonMapper::Find(const JsonValue::Object& members, std::string_view name) const {
  const JsonValue* exact = nullptr;
  const JsonValue* inOtherCase = nullptr;
  for (const auto& member : members) {
    if (member.name == name) {
      exact = &member.value;
    } else if (mapping != JsonMapping::Plain && EqualsIgnoringCase(member.name, name)) {
      inOtherCase = &member.value;
    }
  }
  return exact ? exact : inOtherCase;
}

std::int64_t JsonMapper::IntegerOf(const JsonValue& value) const {
  if (const auto* integer = value.As<std::int64_t>()) return *integer;
  const auto* number = value.As<double>();
  // Lets 3.0 through and refuses 2.5. NaN fails here too, as it differs from itself; infinity is
  // left to the next check.
  if (!number || std::trunc(*number) != *number) Fail("a whole number");
  if (std::abs(*number) > LargestExactInteger) Fail("a smaller number");
  return static_cast<std::int64_t>(*number);
}

const JsonValue::Array& JsonMapper::ElementsOf(const JsonValue& value) const {
  if (!value.As<JsonValue::Array>()) Fail("an array");
  return *value.As<JsonValue::Array>();
}

const JsonValue::Object& JsonMapper::MembersOf(const JsonValue& value) const {
  if (!value.As<JsonValue::Object>()) Fail("an object");
  return *value.As<JsonValue::Object>();
}

// The trail joins names with dots, as in "picture.code". List elements add nothing to it, so the
// message does not tell which one failed.
void JsonMapper::Fail(std::string_view expected) const {
  if (trail.empty()) throw JsonError(fmt::format("expected {}", expected));
  throw JsonError(fmt::format("expected {} for \"{}\"", expected, fmt::join(trail, ".")));
}

}  // namespace engine

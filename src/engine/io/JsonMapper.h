#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/io/JsonValue.h"

namespace engine {

enum class JsonMapping {
  Plain,  // names must match exactly; every member is written
  Wire,   // names match in any letter case; a null in a list of records is skipped; every member is written
  Disk,   // as Wire, and the members' JsonMemberOptions apply
};

struct JsonMemberOptions {
  // In place of the member's usual name.
  std::string_view diskName;
  // Not written while it is null or an empty std::string.
  bool omitAbsent = false;
  // An empty std::string is written as null.
  bool nullAbsent = false;
};

// Walks a record and a JsonValue side by side. Json.h is the way to use it.
class JsonMapper {
public:
  explicit JsonMapper(JsonMapping mapping) : mapping(mapping) {}

  void Read(const JsonValue& from, JsonValue& to) { to = from; }
  void Read(const JsonValue& from, bool& to);
  void Read(const JsonValue& from, float& to);
  void Read(const JsonValue& from, double& to);
  void Read(const JsonValue& from, std::string& to);

  template <class T>
  void Read(const JsonValue& from, std::optional<T>& to) {
    if (from.IsNull()) return to.reset();
    if (!to) to = T{};
    Read(from, *to);
  }

  template <class T>
  void Read(const JsonValue& from, std::shared_ptr<T>& to) {
    if (from.IsNull()) return to.reset();
    auto fresh = std::make_shared<std::remove_const_t<T>>();
    Read(from, *fresh);
    to = std::move(fresh);
  }

  // Entries are merged, as the members of a record are.
  template <class T, class Less>
  void Read(const JsonValue& from, std::map<std::string, T, Less>& to) {
    if (from.IsNull()) return to.clear();
    for (const auto& [name, value] : MembersOf(from)) ReadNamed(name, value, to[name]);
  }

  template <class T>
  void Read(const JsonValue& from, T& to) {
    if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> number{};
      Read(from, number);
      to = static_cast<T>(number);
    } else if constexpr (std::integral<T>) {
      const std::int64_t number = IntegerOf(from);
      if (!std::in_range<T>(number)) Fail("a smaller number");
      to = static_cast<T>(number);
    } else if constexpr (IsList<T>) {
      to.clear();
      if (from.IsNull()) return;
      for (const JsonValue& value : ElementsOf(from)) {
        if (IsRecord<typename T::value_type> && value.IsNull() && mapping != JsonMapping::Plain) continue;
        typename T::value_type element{};
        Read(value, element);
        to.insert(to.end(), std::move(element));
      }
    } else {
      MemberReader reader{*this, MembersOf(from)};
      VisitMembers(to, reader);
    }
  }

  template <class T>
  JsonValue Write(const std::optional<T>& from) const {
    return from ? Write(*from) : JsonValue{};
  }

  template <class T>
  JsonValue Write(const std::shared_ptr<T>& from) const {
    return from ? Write(*from) : JsonValue{};
  }

  template <class T, class Less>
  JsonValue Write(const std::map<std::string, T, Less>& from) const {
    JsonValue::Object members;
    for (const auto& [name, value] : from) members.push_back({name, Write(value)});
    return members;
  }

  template <class T>
  JsonValue Write(const T& from) const {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<std::underlying_type_t<T>>(from);
    } else if constexpr (std::convertible_to<T, JsonValue>) {
      return from;
    } else if constexpr (IsList<T>) {
      JsonValue::Array elements;
      elements.reserve(from.size());
      for (const auto& element : from) elements.push_back(Write(element));
      return elements;
    } else {
      MemberWriter writer{*this};
      // One list serves both directions, so it cannot be const; the writer takes every member as const.
      VisitMembers(const_cast<T&>(from), writer);
      return std::move(writer.members);
    }
  }

private:
  template <class T>
  static constexpr bool IsList = requires(T list) { list.insert(list.end(), *list.begin()); };

  struct MemberReader {
    template <class T>
    void operator()(std::string_view name, T& member, const JsonMemberOptions& options = {}) {
      name = mapper.NameOf(name, options);
      if (const JsonValue* value = mapper.Find(members, name)) mapper.ReadNamed(name, *value, member);
    }

    JsonMapper& mapper;
    const JsonValue::Object& members;
  };

  template <class T>
  static constexpr bool IsRecord = requires(T record, MemberReader reader) { record.Members(reader); };

  struct MemberWriter {
    template <class T>
    void operator()(std::string_view name, const T& member, const JsonMemberOptions& options = {}) {
      const bool absent = mapper.mapping == JsonMapping::Disk && IsAbsent(member);
      if (absent && options.omitAbsent) return;
      members.push_back({std::string{mapper.NameOf(name, options)},
                         absent && options.nullAbsent ? JsonValue{} : mapper.Write(member)});
    }

    const JsonMapper& mapper;
    JsonValue::Object members;
  };

  template <class Record>
  static void VisitMembers(Record& record, auto& member) {
    if constexpr (std::same_as<Record, Vec2> || std::same_as<Record, Vec2Int>) {
      member("x", record.x);
      member("y", record.y);
    } else {
      record.Members(member);
    }
  }

  template <class T>
  static bool IsAbsent(const T& member) {
    if constexpr (std::same_as<T, std::string>) {
      return member.empty();
    } else if constexpr (std::same_as<T, JsonValue>) {
      return member.IsNull();
    } else if constexpr (requires { *member; }) {
      return !member;
    } else {
      return false;
    }
  }

  template <class T>
  void ReadNamed(std::string_view name, const JsonValue& from, T& to) {
    trail.push_back(name);
    Read(from, to);
    trail.pop_back();
  }

  std::string_view NameOf(std::string_view name, const JsonMemberOptions& options) const;
  const JsonValue* Find(const JsonValue::Object& members, std::string_view name) const;
  std::int64_t IntegerOf(const JsonValue& value) const;
  const JsonValue::Array& ElementsOf(const JsonValue& value) const;
  const JsonValue::Object& MembersOf(const JsonValue& value) const;
  [[noreturn]] void Fail(std::string_view expected) const;

  JsonMapping mapping;
  // The names that lead to the member being read, for error messages.
  std::vector<std::string_view> trail;
};

}  // namespace engine

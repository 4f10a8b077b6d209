/*
 * Reads and writes two small records and checks how the Plain, Disk and Wire mappings treat names,
 * case, null and absent values. Each record passes its fields to a callback in Members, so one
 * list of names and options serves both directions. Bad text has to end in a JsonError, while text
 * from Json::Write has to be readable again.
 */
#include <gtest/gtest.h>

#include "engine/io/Json.h"

namespace engine {
namespace {

enum class Side { Up, Right };

struct Piece {
  Vec2 position;
  Vec2Int cell;
  Side side = Side::Up;

  void Members(auto& member) {
    member("position", position);
    member("cell", cell);
    member("side", side);
  }
};

struct Picture {
  std::string code = "none";
  int count = 0;
  std::optional<std::int64_t> categoryId;
  std::vector<Piece> pieces;
  JsonValue sort;

  void Members(auto& member) {
    member("code", code);
    member("count", count);
    // Under Disk the name is "category" and an empty value is left out. Wire still writes it as
    // null.
    member("categoryId", categoryId, {.diskName = "category", .omitAbsent = true});
    member("pieces", pieces);
    member("sort", sort);
  }
};

TEST(Json, PlainKeepsNamesOrderAndEveryBitOfANumber) {
  const std::string text =
      R"({"code":"é\n","count":-3,"categoryId":9007199254740993,)"
      R"("pieces":[{"position":{"x":0.1,"y":-2.0},"cell":{"x":1,"y":2},"side":1}],"sort":[{},[],true]})";
  const auto picture = Json::Read<Picture>(text, JsonMapping::Plain);
  EXPECT_EQ(picture.pieces.at(0).position, Vec2(0.1f, -2));
  EXPECT_EQ(Json::Write(picture, JsonMapping::Plain), text);
  EXPECT_EQ(JsonValue::Parse(Json::Write(picture, JsonMapping::Plain, JsonLayout::Indented)), JsonValue::Parse(text));
}

TEST(Json, TheMappingsDifferInCaseNamesAndAbsence) {
  const std::string text = R"({"CODE":"a","CategoryID":5,"Category":6,"count":1,"Count":2,"extra":{"deep":[1]}})";
  // Plain heeds case, so "count" alone matches and the code keeps its default.
  EXPECT_EQ(Json::Write(Json::Read<Picture>(text, JsonMapping::Plain), JsonMapping::Disk),
            R"({"code":"none","count":1,"pieces":[],"sort":null})");
  // Wire ignores case and takes 5 from "CategoryID", which the Disk mapping then writes under its
  // own name.
  EXPECT_EQ(Json::Write(Json::Read<Picture>(text, JsonMapping::Wire), JsonMapping::Disk),
            R"({"code":"a","count":1,"category":5,"pieces":[],"sort":null})");
  EXPECT_EQ(Json::Read<Picture>(text, JsonMapping::Disk).categoryId, 6);
  // On the wire, null turns a string or list empty, replacing the default "none".
  EXPECT_EQ(Json::Write(Json::Read<Picture>(R"({"code":null,"pieces":null})", JsonMapping::Wire), JsonMapping::Wire),
            R"({"code":"","count":0,"categoryId":null,"pieces":[],"sort":null})");
  EXPECT_FALSE(Json::Read<std::optional<Picture>>("null", JsonMapping::Wire));
}

TEST(Json, HostileTextIsAnErrorAndNeverACrash) {
  // Null is refused for a number, though Wire accepts it for strings and lists. Several numbers
  // are just out of range: 2147483648 for an int, 2^64 - 1 for a signed 64-bit id and 1e39 for a
  // float. The last text nests so deeply that unlimited recursion would exhaust the stack.
  const std::vector<std::string> texts{
      "",
      "null",
      "[]",
      R"({"count":1} trailing)",
      R"({"count":null})",
      R"({"count":"1"})",
      R"({"count":1.5})",
      R"({"count":2147483648})",
      R"({"categoryId":18446744073709551615})",
      R"({"categoryId":1e999})",
      R"({"code":7})",
      "{\"code\":\"\xFF\xFE\"}",
      R"({"code":"\ud800"})",
      R"({"pieces":{}})",
      R"({"pieces":[7]})",
      R"({"pieces":[{"position":{"x":1e39}}]})",
      R"({"sort":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}",
  };
  for (const std::string& text : texts) {
    // Cutting the text keeps the nested case from flooding the output.
    EXPECT_THROW(Json::Read<Picture>(text, JsonMapping::Wire), JsonError) << text.substr(0, 60);
  }
}

TEST(Json, NullRecordsInAServersListAreSkippedButSpoilASave) {
  // The empty object still counts, as a piece with default values.
  EXPECT_EQ(Json::Read<Picture>(R"({"pieces":[null,{}]})", JsonMapping::Wire).pieces.size(), 1u);
  EXPECT_THROW(Json::Read<Picture>(R"({"pieces":[null,{}]})", JsonMapping::Plain), JsonError);
}

TEST(Json, WhateverIsWrittenCanBeReadBack) {
  // Neither the stray byte nor infinity and NaN can be expressed in JSON. The byte becomes a
  // replacement character and both numbers read back as 0.
  const Picture odd{.code = "a\xFFz", .pieces = {{.position = {Infinity, std::nanf("")}}}};
  const auto read = Json::Read<Picture>(Json::Write(odd, JsonMapping::Plain), JsonMapping::Plain);
  EXPECT_EQ(read.code, "a\uFFFDz");
  EXPECT_EQ(read.pieces.at(0).position, Vec2{});
}

}  // namespace
}  // namespace engine

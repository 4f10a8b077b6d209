/*
 * Damages a text at random. Content that parses as a JSON object or array mostly gets one to four
 * places in its tree spoilt and is written out again; other content is cut short or has bytes
 * overwritten. Mutate takes the route, Choose finds a place and Spoil changes it, going back
 * through Mutate for some strings. The draws come from the caller's Random.
 */
#include "play/soundness/Mutation.h"

#include <vector>

#include <nlohmann/json.hpp>

namespace tesselko {
namespace {

using Tree = nlohmann::json;

constexpr const char* OddValues =
    R"([null, true, 0, -1, 1, 7, 400, 100000, 2147483647, -2147483648, 9223372036854775807,
  -9223372036854775808, 0.5, 1e38, -1e300, "", "x", "-1", "99999999999999999999", "../../x", "{0}{", [], [null], {}])";

void Collect(Tree& value, std::vector<Tree*>& all) {
  all.push_back(&value);
  if (!value.is_structured()) return;
  for (Tree& child : value) Collect(child, all);
}

// Walking down favours the few members near the top; drawing from all favours those in long lists.
Tree& Choose(Tree& root, Random& random) {
  // With {"a": 1, "b": [97 numbers]} there are 100 values, so this draw picks "a" once in 100
  // times, while the walk below reaches it with 0.9 / 2 = 0.45.
  if (random.Value() < 0.5f) {
    std::vector<Tree*> all;
    Collect(root, all);
    return *all[random.Range(0, static_cast<int>(all.size()))];
  }
  Tree* value = &root;
  while (value->is_structured() && !value->empty() && random.Value() < 0.9f) {
    value = &*std::next(value->begin(), random.Range(0, static_cast<int>(value->size())));
  }
  return *value;
}

void Spoil(Tree& value, Random& random) {
  if (value.is_structured() && !value.empty() && random.Value() < 0.6f) {
    const auto child = std::next(value.begin(), random.Range(0, static_cast<int>(value.size())));
    if (value.is_array() && random.Value() < 0.5f) {
      value.push_back(Tree(*child));
    } else {
      value.erase(child);
    }
  } else if (value.is_string() && random.Value() < 0.5f) {
    // Some texts hold JSON of their own.
    value = Mutate(value.get<std::string>(), random);
  } else {
    const Tree odd = Tree::parse(OddValues);
    value = odd[random.Range(0, static_cast<int>(odd.size()))];
  }
}

}  // namespace

std::string Mutate(std::string content, Random& random) {
  if (Tree tree = Tree::parse(content, nullptr, false); tree.is_structured() && random.Value() < 0.85f) {
    for (int count = random.Range(1, 5); count > 0; --count) Spoil(Choose(tree, random), random);
    // A nested string may come back from Mutate with broken UTF-8, on which dump would throw by
    // default.
    return tree.dump(-1, ' ', false, Tree::error_handler_t::replace);
  }
  const int size = static_cast<int>(content.size());
  // The cut keeps 0 to size - 1 bytes. Empty content has to leave here, because the loop below
  // needs a byte to overwrite.
  if (size == 0 || random.Value() < 0.4f) return content.substr(0, random.Range(0, size));
  constexpr int HeaderBytes = 700;
  const int reach = random.Value() < 0.5f ? std::min(size, HeaderBytes) : size;
  for (int count = random.Range(1, 9); count > 0; --count) {
    content[random.Range(0, reach)] = static_cast<char>(random.Next());
  }
  return content;
}

}  // namespace tesselko

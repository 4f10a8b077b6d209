#pragma once

#include <string>
#include <string_view>

// Small values that outlast the launch, in "preferences.json" in the data folder (in memory only while there is no
// such folder). A key holds one integer, float or text; asked for as another kind it gives the fallback. A change is
// on disk within a second. A damaged file is logged and kept aside, and the store starts empty. Main thread only.
namespace engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

// Has every change on disk before it returns. The main loop calls it at pause and quit.
void Flush();
// For the main loop, every frame: hands changes that have waited long enough to a worker.
void Update();

}  // namespace engine::Preferences

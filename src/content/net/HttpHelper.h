#pragma once

#include <string>

#include "Tesselko.h"
#include "engine/core/Task.h"

// The transport of the content web API: every request carries the app's number, the player's day and the language.
//
// Both requests give the body of a successful answer, which may be empty. Anything else throws, with the reason
// and, on a second line, whatever the server said. Nothing is retried.
namespace tesselko::HttpHelper {

// `debug` also logs the answer.
Task<std::string> RequestGetUrlAsync(std::string url, bool debug = false);
// `data` is JSON. A time-out of 0 is none.
Task<std::string> RequestPostUrlAsync(std::string url, std::string data, int timeoutSeconds);

// 1 on the UTC date of the first launch, 2 on the next, and so on; 1 when that date is unknown or lies ahead.
int GetCurrentOpenDay();

}  // namespace tesselko::HttpHelper

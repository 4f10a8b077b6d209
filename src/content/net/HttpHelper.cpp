/*
 * Sends GET and POST requests and turns each response into a body or an exception. Both coroutines
 * build on the same three headers, await the send, and leave the verdict to one helper, so they
 * fail alike. The headers are worked out anew for each request, so a new day or language shows in
 * the next one.
 */
#include "content/net/HttpHelper.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "engine/io/Http.h"
#include "framework/localization/LocalizationSettingsService.h"
#include "saves/AppDomainFlags.h"
#include "services/Deployment.h"

namespace tesselko::HttpHelper {
namespace {

HttpRequest StampedRequest(std::string url) {
  return {.url = std::move(url),
          .headers = {{"appid", Deployment::Current().appId},
                      {"day", std::to_string(GetCurrentOpenDay())},
                      {"lang", LocalizationSettingsService::GetCurrentLanguageRequestHead()}}};
}

// When the body is blank, the error alone is the message; otherwise the body follows on its own
// line.
std::string BodyOf(HttpResponse response) {
  if (response.Ok()) return std::move(response.body);
  throw std::runtime_error(IsBlank(response.body) ? response.error : response.error + '\n' + response.body);
}

}  // namespace

Task<std::string> RequestGetUrlAsync(std::string url, bool debug) {
  Log::Debug("req get url:{}", url);
  std::string body = BodyOf(co_await Http::Send(StampedRequest(std::move(url))));
  if (debug) Log::Info("resp ok:{}", body);
  co_return body;
}

Task<std::string> RequestPostUrlAsync(std::string url, std::string data, int timeoutSeconds) {
  Log::Debug("req post url:{}.  {}", url, data);
  HttpRequest request = StampedRequest(std::move(url));
  request.headers.emplace_back("Content-Type", "application/json;charset=utf-8");
  request.body = std::move(data);
  request.timeout = static_cast<Seconds>(timeoutSeconds);
  co_return BodyOf(co_await Http::Send(std::move(request)));
}

int GetCurrentOpenDay() {
  const auto firstOpen = AppDomainFlags::FirstOpenTime().value_or(0);
  if (firstOpen <= 0) return 1;
  // Day numbers are subtracted, not seconds: a first launch at 23:50 UTC makes 00:10 already day
  // 2. A clock set back before that date gives a negative difference, which the clamp below turns
  // into day 1.
  const std::int64_t daysSince = WallClock::UtcNow().DayNumber() - DateTime::FromUnixSeconds(firstOpen).DayNumber();
  return static_cast<int>(std::max<std::int64_t>(daysSince, 0)) + 1;
}

}  // namespace tesselko::HttpHelper

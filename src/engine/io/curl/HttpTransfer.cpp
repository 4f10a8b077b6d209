#include "engine/io/curl/HttpTransfer.h"

#include <cstdlib>

#include <fmt/core.h>

namespace engine {
namespace {

constexpr const char* Protocols = "http,https";
constexpr long MostRedirects = 16;
// An endless answer must not be able to use up the memory.
constexpr std::size_t LargestBodyBytes = 256 << 20;

bool IsSuccess(int status) {
  return status >= 200 && status < 300;
}

// A line break in a header would start another, and curl reads a text only as far as its first zero.
bool IsOneLine(std::string_view text) {
  return text.find_first_of(std::string_view{"\r\n\0", 3}) == std::string_view::npos;
}

// Naming any host to curl replaces the environment's list, so that is carried along.
std::string HostsWithoutProxy() {
  const char* listed = std::getenv("no_proxy");
  if (!listed) listed = std::getenv("NO_PROXY");
  const std::string others = listed ? listed : "";
  return others == "*" ? others : "localhost,127.0.0.0/8,::1," + others;
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, std::shared_ptr<HttpControl> control, Deliver deliver)
    : deliver(std::move(deliver)), request(std::move(request)), control(std::move(control)) {}

CURLcode HttpTransfer::Prepare() {
  if (!easy) return CURLE_FAILED_INIT;
  // Left to itself, curl guesses a scheme for an address that has none.
  if (!IsOneLine(request.url) || request.url.find("://") == std::string::npos) return CURLE_URL_MALFORMAT;

  for (const auto& [name, value] : request.headers) {
    const std::string line = name + ": " + value;
    if (!IsOneLine(line)) return CURLE_BAD_FUNCTION_ARGUMENT;
    headers.reset(curl_slist_append(headers.release(), line.c_str()));
  }

  CURLcode code = CURLE_OK;
  const auto set = [&](CURLoption option, auto value) {
    if (code == CURLE_OK) code = curl_easy_setopt(Easy(), option, value);
  };
  set(CURLOPT_URL, request.url.c_str());
  set(CURLOPT_HTTPHEADER, headers.get());
  set(CURLOPT_PROTOCOLS_STR, Protocols);
  set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, MostRedirects);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
  set(CURLOPT_NOSIGNAL, 1L);
  // Otherwise dropping a transfer waits for its name look-up, and with it every other transfer and the quit.
  set(CURLOPT_QUICK_EXIT, 1L);
  set(CURLOPT_WRITEFUNCTION, &OnData);
  set(CURLOPT_WRITEDATA, this);
  set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
  set(CURLOPT_XFERINFODATA, this);
  set(CURLOPT_NOPROGRESS, 0L);
  if (request.body) {
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    set(CURLOPT_POSTFIELDS, request.body->data());
  }

  if (!request.saveTo.empty()) file.emplace(request.saveTo);
  return code;
}

void HttpTransfer::Finish(CURLcode code) {
  HttpResponse response = Conclude(code);
  file.reset();
  deliver(std::move(response));
}

std::size_t HttpTransfer::OnData(char* data, std::size_t, std::size_t size, void* self) {
  return static_cast<HttpTransfer*>(self)->Receive({data, size}) ? size : 0;
}

int HttpTransfer::OnProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  const float progress = total > 0 ? static_cast<float>(received) / static_cast<float>(total) : 0;
  static_cast<HttpTransfer*>(self)->control->progress = Clamp01(progress);
  return 0;
}

bool HttpTransfer::Receive(std::string_view bytes) {
  if (file && IsSuccess(Status())) return file->Append(bytes);
  if (body.size() + bytes.size() > LargestBodyBytes) return false;
  body += bytes;
  return true;
}

int HttpTransfer::Status() const {
  long status = 0;
  curl_easy_getinfo(Easy(), CURLINFO_RESPONSE_CODE, &status);
  return static_cast<int>(status);
}

HttpResponse HttpTransfer::Conclude(CURLcode code) {
  const int status = Status();
  const bool fileFailed = code == CURLE_WRITE_ERROR && file && !file->Append({});
  if (code != CURLE_OK && !fileFailed) return {HttpResult::ConnectionError, status, {}, curl_easy_strerror(code)};
  if (!IsSuccess(status)) return {HttpResult::StatusError, status, std::move(body), fmt::format("HTTP {}", status)};
  if (file) {
    if (FileResult saved = file->Commit(); !saved) return {HttpResult::FileError, status, {}, std::move(saved.error)};
  }
  return {HttpResult::Success, status, std::move(body), {}};
}

}  // namespace engine

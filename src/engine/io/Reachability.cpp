/*
 * Answers whether a request is worth trying, without sending one. SetServer parses the URL once
 * and remembers only whether its host lies outside this machine. IsReachable combines that with
 * the off switch and, for a remote server, looks through the network interfaces anew on each call.
 */
#include "engine/io/Reachability.h"

#include <memory>
#include <string>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/Global.h"
#include "engine/core/Strings.h"

namespace engine::Reachability {
namespace {

struct State {
  bool serverIsRemote = false;
  bool switchedOff = false;
};

// Empty when curl cannot parse the URL. IsLoopback does not match an empty host, so such a server
// counts as remote.
std::string HostOf(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed{curl_url(), curl_url_cleanup};
  char* host = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
    return {};
  }
  // The returned string copies the text before the temporary owner frees curl's buffer at the end
  // of the statement.
  return std::unique_ptr<char, decltype(&curl_free)>{host, curl_free}.get();
}

bool IsLoopback(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1)
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  // curl hands back an IPv6 host with its brackets.
  return host == "[::1]" || EqualsIgnoringCase(host, "localhost");
}

bool IsAnyInterfaceUp() {
  ifaddrs* first = nullptr;
  // When the system will not say, trying is the better guess.
  if (getifaddrs(&first) != 0) return true;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list{first, freeifaddrs};
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    const bool hasAddress =
        entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
    // The list has an entry for each address, and some entries carry none or one of another
    // family, hence the null and family checks.
    if (hasAddress && (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) return true;
  }
  return false;
}

}  // namespace

bool IsReachable() {
  const State& state = Global<State>();
  // The switch wins over everything, and a server on this machine skips the interface search.
  return !state.switchedOff && (!state.serverIsRemote || IsAnyInterfaceUp());
}

void SetServer(std::string_view url) {
  Global<State>().serverIsRemote = !IsLoopback(HostOf(std::string{url}));
}

void SetSwitchedOff(bool off) {
  Global<State>().switchedOff = off;
}

bool IsSwitchedOff() {
  return Global<State>().switchedOff;
}

}  // namespace engine::Reachability

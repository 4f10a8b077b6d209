/*
 * Runs an HTTP server on the loopback address that can delay, replace, alter or cut off its
 * replies. Start() binds a port and gives the library's server a listener thread; its workers call
 * Serve(), which takes at most one fault, waits out the delay and has the Site compose the answer.
 * One mutex guards what callers may adjust meanwhile, and it is free during waits and answers.
 * Stop() ends the delays and joins the listener, after which Start() may be called again.
 */
#include "content_server/ContentServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include "content_server/Site.h"

namespace tesselko::server {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr std::size_t WorkerCount = 24;  // Enough that a screenful of renders leaves some free for the API.
constexpr int PendingConnectionLimit = 256;
constexpr std::size_t MaxBodyBytes = 64 * 1024;

std::unique_ptr<Site> MakeSite(const ContentServer::Options& options) {
  const auto assets = options.resourceFolder / "catalogue";
  Manifest manifest =
      options.pictureFolder.empty() ? Manifest::Load(assets / "pictures.json") : Manifest::Scan(options.pictureFolder);
  return std::make_unique<Site>(std::move(manifest), assets, options.cacheFolder);
}

void Send(Reply reply, bool cutOff, httplib::Response& outgoing) {
  outgoing.status = reply.status;
  if (!cutOff) {
    outgoing.set_content(reply.body, reply.contentType);
    return;
  }
  // The full length is announced but half is sent: of 1000 bytes the client gets 500, then false
  // makes the library drop the connection. The lambda owns a copy of the body because it runs
  // after this function returns.
  outgoing.set_content_provider(reply.body.size(), reply.contentType,
                                [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                  sink.write(body.data(), body.size() / 2);
                                  return false;
                                });
}

}  // namespace

ContentServer::ContentServer(const Options& options)
    : site(MakeSite(options)), recordRequests(options.recordRequests), port(options.port) {}

ContentServer::~ContentServer() {
  Stop();
}

bool ContentServer::Start() {
  if (http) return true;
  auto server = std::make_unique<httplib::Server>();
  server->new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };
  server->set_tcp_nodelay(true);
  server->set_payload_max_length(MaxBodyBytes);
  // An idle connection would hold on to a worker, and Stop() would have to wait for it.
  server->set_keep_alive_max_count(1);
  const auto serve = [this](const httplib::Request& incoming, httplib::Response& outgoing) {
    Serve(incoming, outgoing);
  };
  server->Get(".*", serve).Post(".*", serve);

  // The library's own options would let two servers share a port, each getting some of the requests.
  const auto listening = std::make_shared<socket_t>();
  server->set_socket_options([listening](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    *listening = socket;
  });
  if (port == 0) {
    // Keeping the picked port makes a restart ask for the same one. A failed bind is negative and
    // becomes 0, so the next attempt picks again.
    port = std::max(0, server->bind_to_any_port(Loopback));
    if (port == 0) return false;
  } else if (!server->bind_to_port(Loopback, port)) {
    return false;
  }
  // The library lets five connections wait; a sixth would be dropped, and only try again a second later.
  listen(*listening, PendingConnectionLimit);

  // An earlier Stop() leaves this true, which would turn every request into a 503.
  stopping = false;
  // Only a bound server is kept, so after a failed Start() another can try afresh and Stop() does
  // nothing.
  http = std::move(server);
  listener = std::thread([this] { http->listen_after_bind(); });
  while (!http->is_running()) std::this_thread::yield();  // Until then, stop() would be ignored.
  return true;
}

void ContentServer::Stop() {
  if (!http) return;
  {
    // Without the lock, a request could check the flag, miss the notification and then sleep
    // through its whole delay.
    const std::scoped_lock lock(mutex);
    stopping = true;
  }
  http->stop();
  delaysEnded.notify_all();
  listener.join();
  http.reset();
}

std::string ContentServer::SiteUrlFor(int port) {
  return fmt::format("http://{}:{}", Loopback, port);
}

std::string ContentServer::BaseUrl() const {
  return SiteUrl() + Site::ApiPath;
}

void ContentServer::SetTime(ServerTime time) {
  const std::scoped_lock lock(mutex);
  fixedTime = time;
}

void ContentServer::SetJourneyId(std::int64_t id) {
  const std::scoped_lock lock(mutex);
  journeyId = id;
}

void ContentServer::AddFault(Fault fault) {
  const std::scoped_lock lock(mutex);
  faults.push_back(std::move(fault));
}

void ContentServer::ClearFaults() {
  const std::scoped_lock lock(mutex);
  faults.clear();
  // Waiting requests compare this with the number they began with; later ones begin with the new
  // number. A released request still holds its copy of the fault, so a replacement or cut-off
  // still applies.
  ++faultGeneration;
  delaysEnded.notify_all();
}

std::vector<Request> ContentServer::Requests(std::string_view pathPart) const {
  const std::scoped_lock lock(mutex);
  std::vector<Request> matching;
  std::ranges::copy_if(requests, std::back_inserter(matching),
                       [pathPart](const Request& request) { return request.path.find(pathPart) != std::string::npos; });
  return matching;
}

// The caller holds the mutex. A fault with times 2 is returned twice, then stays listed at 0 and
// is skipped, so the next match gets its turn.
ContentServer::Fault ContentServer::TakeFault(const std::string& path) {
  for (Fault& fault : faults) {
    if (fault.times == 0 || path.find(fault.pathPart) == std::string::npos) continue;
    if (fault.times) --*fault.times;
    return fault;
  }
  return {};
}

void ContentServer::Serve(const httplib::Request& incoming, httplib::Response& outgoing) {
  const Request request{incoming.method,
                        incoming.path,
                        incoming.get_header_value("appid"),
                        incoming.get_header_value("day"),
                        incoming.get_header_value("lang"),
                        incoming.get_header_value("Content-Type"),
                        incoming.body};

  std::unique_lock lock(mutex);
  if (recordRequests) requests.push_back(request);
  const Fault fault = TakeFault(request.path);
  delaysEnded.wait_for(lock, fault.delay,
                       [&, generation = faultGeneration] { return stopping || generation != faultGeneration; });
  // Read after the delay, so that a clock or journey set meanwhile counts.
  const Site::Situation situation{SiteUrl(), fixedTime.value_or(ServerTime::System()), journeyId};
  const bool isStopping = stopping;
  lock.unlock();

  if (isStopping) {
    Send({.status = 503}, false, outgoing);
  } else {
    Reply reply = fault.reply ? *fault.reply : site->Answer(request, situation);
    if (fault.mangle) fault.mangle(reply);
    Send(std::move(reply), fault.cutOff, outgoing);
  }
}

}  // namespace tesselko::server

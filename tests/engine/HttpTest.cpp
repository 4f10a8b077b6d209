/*
 * Sends requests through Http to a small server on another thread and checks results, files and
 * timing. The fixture binds a free port and waits until the server runs, so each test can use
 * `base` at once. Most tests drive the engine with Await until the response is there. The handlers
 * for cut and stalled replies share SendHalf, which waits on a future that the destructor fulfils.
 */
#include <future>
#include <thread>

#include <httplib.h>

#include "engine/core/ScopeExit.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Reachability.h"
#include "support/HostTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class HttpTest : public HostTest {
protected:
  HttpTest() {
    server.Post("/echo", [](const auto& request, auto& response) {
      response.set_content(request.get_header_value("lang") + '|' + request.body, "text/plain");
    });
    server.Get("/ok", [](const auto&, auto& response) { response.set_content("fine", "text/plain"); });
    server.Get("/missing", [](const auto&, auto& response) {
      response.status = 404;
      response.set_content("no such thing", "text/plain");
    });
    server.Get("/redirect",
               [](const auto& request, auto& response) { response.set_redirect(request.get_param_value("to")); });
    server.Get("/cut", [this](const auto&, auto& response) { SendHalf(response, 0s); });
    server.Get("/stall", [this](const auto&, auto& response) { SendHalf(response, 60s); });
    // Binding comes before listening, so the port is known here and no fixed one can be taken
    // already.
    base = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    listener = std::thread{[this] { server.listen_after_bind(); }};
    while (!server.is_running()) std::this_thread::yield();
  }

  ~HttpTest() override {
    // Releases stalled handlers first. Otherwise the join below could wait for up to a minute.
    testEnded.set_value();
    server.stop();
    listener.join();
  }

  // Promises eight bytes, sends four and hangs up after `pause`.
  void SendHalf(httplib::Response& response, std::chrono::seconds pause) {
    response.set_content_provider(8, "text/plain", [this, pause](std::size_t, std::size_t, httplib::DataSink& sink) {
      sink.write("half", 4);
      // Returns early when the test ends; with a pause of zero it does not wait at all.
      ended.wait_for(pause);
      // Ends the reply with four of the promised eight bytes, which the client must see as a
      // broken connection.
      return false;
    });
  }

  HttpResponse Get(const std::string& url, std::filesystem::path saveTo = {}) {
    return Await(Http::Send({.url = url, .saveTo = std::move(saveTo)}));
  }

  httplib::Server server;
  std::string base;
  std::promise<void> testEnded;
  // Must follow the promise it is made from. It is shared because more than one handler may wait
  // on it.
  std::shared_future<void> ended = testEnded.get_future();
  std::thread listener;
  TempFolder downloads;
};

TEST_F(HttpTest, PostsHeadersAndBytesPastAnyProxy) {
  // Nothing answers at this proxy, so a request succeeds only if it ignores the variable.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  const ScopeExit restore{[] { unsetenv("http_proxy"); }};
  // The é takes two bytes, and the zero byte in the middle must not end the body.
  const std::string body{"é\0z", 4};
  EXPECT_EQ(Await(Http::Send({base + "/echo", {{"lang", "zh-TW"}}, body})).body, "zh-TW|" + body);
  // A line break in a value would add a second header, so the request fails.
  EXPECT_FALSE(Await(Http::Send({base + "/echo", {{"lang", "en\r\nAdmin: 1"}}, body})).Ok());
}

TEST_F(HttpTest, SpeaksOnlyHttpAlsoAfterARedirect) {
  EXPECT_EQ(Get(base + "/redirect?to=/ok").body, "fine");
  for (const std::string& url : {std::string{"file:///etc/passwd"}, base + "/redirect?to=file:///etc/passwd",
                                 base.substr(7) + "/ok", std::string{}, std::string{"http://127.0.0.1:1/"}}) {
    const HttpResponse response = Get(url);
    EXPECT_EQ(response.result, HttpResult::ConnectionError) << url;
    EXPECT_EQ(response.body, "");
    EXPECT_NE(response.error, "");
  }
}

TEST_F(HttpTest, ADownloadReplacesItsFileOnlyWhenWhole) {
  const auto file = downloads.Path() / "picture";
  EXPECT_TRUE(Get(base + "/ok", file).Ok());

  const HttpResponse missing = Get(base + "/missing", file);
  EXPECT_EQ(missing.result, HttpResult::StatusError);
  EXPECT_EQ(missing.status, 404);
  // An error page goes into the body, not into the file.
  EXPECT_EQ(missing.body, "no such thing");
  EXPECT_EQ(Get(base + "/cut", file).result, HttpResult::ConnectionError);
  // "picture" is a file, so nothing can be saved beneath it.
  EXPECT_EQ(Get(base + "/ok", file / "below").result, HttpResult::FileError);

  EXPECT_EQ(Files::Read(file), "fine");
  // No partial download is left beside the file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator{downloads.Path()}, {}), 1);
}

TEST_F(HttpTest, TimesOutOnTheGamesClock) {
  Host().SetPatience(0ms);
  const double start = Time::UnscaledNow();
  // The server would hold the connection for sixty real seconds, so it is the timeout, counted in
  // engine time, that ends the request.
  EXPECT_EQ(Await(Http::Send({.url = base + "/stall", .timeout = 30})).result, HttpResult::TimedOut);
  EXPECT_NEAR(Time::UnscaledNow() - start, 30, 0.05);
}

TEST_F(HttpTest, StoppingTheTaskAbortsTheDownload) {
  Host().SetPatience(0ms);
  // The running task writes to this, so it is declared before the scope and outlives it.
  float progress = 0;
  TaskScope scope;
  scope.Start(
      Http::Send({.url = base + "/stall", .saveTo = downloads.Path() / "video"}, [&](float now) { progress = now; }));
  // Four of eight bytes give 0.5. The short sleep gives the server's thread real time between
  // frames.
  ASSERT_TRUE(RunUntil([&] { return std::this_thread::sleep_for(1ms), progress == 0.5f; }, 300));

  // Stops in the middle of the transfer, when a partial file may exist; it has to be gone a frame
  // later.
  scope.StopAll();
  Host().SetPatience(20s);
  RunFrames();
  EXPECT_TRUE(std::filesystem::is_empty(downloads.Path()));
}

TEST_F(HttpTest, LoopbackIsReachableUntilTheNetworkIsSwitchedOff) {
  Reachability::SetServer(base);
  EXPECT_TRUE(Reachability::IsReachable());
  Reachability::SetSwitchedOff(true);
  EXPECT_FALSE(Reachability::IsReachable());
  // The server is still running, so the switch alone makes the request fail.
  EXPECT_EQ(Get(base + "/ok").result, HttpResult::ConnectionError);
}

}  // namespace
}  // namespace engine

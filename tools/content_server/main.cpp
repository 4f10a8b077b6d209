// tesselko-content-server: the local content server in a process of its own.

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "content_server/ContentServer.h"
#include "engine/io/Paths.h"

namespace {

namespace fs = std::filesystem;
using tesselko::server::ContentServer;

// An empty XDG_CACHE_HOME counts as unset. Without HOME either, the cache goes to the temporary
// folder.
fs::path DefaultCacheFolder() {
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return fs::path(cache) / "tesselko/server";
  if (const char* home = std::getenv("HOME")) return fs::path(home) / ".cache/tesselko/server";
  return fs::temp_directory_path() / "tesselko-server";
}

void Serve(const ContentServer::Options& options) {
  // Blocked before any thread starts, so that only the wait below receives them.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  ContentServer server(options);
  if (!server.Start()) throw std::runtime_error(fmt::format("Cannot listen on port {}", options.port));
  // Printed after Start has succeeded, so whoever reads the URL can connect at once. The flush
  // matters when stdout is a pipe, which would otherwise hold the line back.
  fmt::print("{}\n", server.BaseUrl());
  std::fflush(stdout);

  int received = 0;
  // Either signal ends the wait, and leaving the function then destroys the server. Which one came
  // makes no difference.
  sigwait(&endings, &received);
}

}  // namespace

// The function-level try also covers the default folders, which are looked up before any option is
// read.
int main(int argc, char** argv) try {
  ContentServer::Options options{.resourceFolder = engine::Paths::DefaultResources(),
                                 .cacheFolder = DefaultCacheFolder()};

  CLI::App app{
      "Serves Tesselko's picture catalogue to this machine. Prints its base URL, then runs until interrupted."};
  app.add_option("--port", options.port, "0 picks a free one")->check(CLI::Range(0, 65535))->capture_default_str();
  app.add_option("--pictures", options.pictureFolder, "A folder whose sub-folders are the categories")
      ->check(CLI::ExistingDirectory);
  // The macro returns from main by itself after a parse error or --help.
  CLI11_PARSE(app, argc, argv);

  Serve(options);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "tesselko-content-server: {}\n", error.what());
  return EXIT_FAILURE;
}

#include "Process.h"

#include <csignal>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

namespace tesselko::bench {

Process::Process(const std::string& program, std::vector<std::string> arguments, int pipedOutput) {
  std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
  std::vector<char*> argv{path.data()};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error{"Cannot make a pipe"};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], pipedOutput);
  const int error = posix_spawn(&id, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  if (error != 0) {
    close(ends[0]);
    throw std::runtime_error{"Cannot start " + path};
  }
  output = fdopen(ends[0], "r");
}

Process::~Process() {
  kill(id, SIGTERM);
  while (ReadLine()) continue;
  waitpid(id, nullptr, 0);
  std::fclose(output);
}

std::optional<std::string> Process::ReadLine() {
  std::string line;
  for (int letter; (letter = std::fgetc(output)) != EOF; line += static_cast<char>(letter)) {
    if (letter == '\n') return line;
  }
  return std::nullopt;
}

}  // namespace tesselko::bench

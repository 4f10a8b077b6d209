#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>
#include <unistd.h>

namespace tesselko::bench {

// One of the programs that lie beside this one, with one of its outputs piped here. It is told to quit, and waited
// for, when this goes.
class Process {
public:
  // Throws when it cannot be started.
  Process(const std::string& program, std::vector<std::string> arguments, int pipedOutput = STDOUT_FILENO);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  // Blocks. None once the program has ended.
  std::optional<std::string> ReadLine();

private:
  pid_t id = 0;
  std::FILE* output = nullptr;
};

}  // namespace tesselko::bench

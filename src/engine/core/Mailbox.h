#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace engine {

// The one way back to the main thread. Results wait here until the start of the next frame.
//
// It also knows what is still under way, which lets a host with a virtual clock hold time still until downloads
// and jobs have finished.
class Mailbox {
public:
  // Stands for one piece of work on another thread, from its start until its result is posted or it is dropped.
  class Ticket;

  // Main thread only.
  static std::shared_ptr<Ticket> Expect();
  // For the main loop: runs what has been posted, in order.
  static void Deliver();
  // Blocks until every piece of work has finished or has been running for longer than `patience`.
  static void AwaitWork(std::chrono::milliseconds patience);

private:
  struct Shared;
  static const std::shared_ptr<Shared>& GetShared();
};

class Mailbox::Ticket {
public:
  explicit Ticket(std::shared_ptr<Shared> shared);
  Ticket(const Ticket&) = delete;
  Ticket& operator=(const Ticket&) = delete;
  ~Ticket() { Post(nullptr); }

  // From any thread. Only the first call counts.
  void Post(std::function<void()> onMainThread);

private:
  std::shared_ptr<Shared> shared;
};

}  // namespace engine

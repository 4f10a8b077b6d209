/*
 * Drives the message bus and the event queue with handlers that append letters to one shared
 * string, so a single comparison shows who ran, how often and in what order. Publish in the
 * fixture empties that string as it returns it, while the queue test reads it directly and sees
 * the letters add up.
 */
#include "framework/messaging/EventQueue.h"
#include "framework/messaging/MessageBus.h"
#include "support/HostTest.h"

namespace tesselko {
namespace {

constexpr auto Message = GameMessage::CoinsChanged;

struct Listener : Trackable {
  explicit Listener(std::function<void()> act) : act(std::move(act)) {}
  void Hear() { act(); }
  void HearTwice() { act(), act(); }
  void HearNumber(int value) { number = value; }

  std::function<void()> act;
  int number = 0;
};

class Messaging : public HostTest {
protected:
  std::function<void()> Note(char letter) {
    return [this, letter] { heard += letter; };
  }
  std::string Publish() {
    MessageBus::Publish(Message);
    return std::exchange(heard, {});
  }

  std::string heard;
};

TEST_F(Messaging, AHandlerIsAnObjectAndAMethodAndIsSubscribedOnce) {
  Listener a{Note('a')};
  auto b = std::make_unique<Listener>(Note('b'));
  // The second offer of a changes nothing, but HearTwice on the same object is a handler of its
  // own: a, b, then two more from a make "abaa".
  for (Listener* listener : {&a, b.get(), &a}) MessageBus::Subscribe(Message, *listener, &Listener::Hear);
  MessageBus::Subscribe(Message, a, &Listener::HearTwice);
  EXPECT_EQ(Publish(), "abaa");
  MessageBus::Unsubscribe(Message, a, &Listener::HearTwice);
  // Destroyed without unsubscribing; the next publish has to pass it over.
  b.reset();
  EXPECT_EQ(Publish(), "a");
}

TEST_F(Messaging, APublishCallsTheHandlersItBeganWithUntilOneThrows) {
  Listener removed{Note('r')};
  Listener remover{[&] { MessageBus::Unsubscribe(Message, removed, &Listener::Hear); }};
  Listener thrower{[] { throw std::runtime_error("broken handler"); }};
  Listener skipped{Note('s')};
  for (Listener* listener : {&remover, &removed, &thrower, &skipped})
    MessageBus::Subscribe(Message, *listener, &Listener::Hear);
  log.Expect("broken handler");
  // The removal during this publish takes effect from the next one, and the throw keeps 's' from
  // being heard.
  EXPECT_EQ(Publish(), "r");
  EXPECT_EQ(Publish(), "");
}

TEST_F(Messaging, KindsOfHandlerDoNotMix) {
  Listener listener{Note('a')};
  MessageBus::Subscribe<int>(Message, listener, &Listener::HearNumber);
  EXPECT_THROW(MessageBus::Subscribe(Message, listener, &Listener::Hear), std::logic_error);
  MessageBus::Publish(Message, 7);
  MessageBus::Publish(Message, 2.5f);
  EXPECT_EQ(Publish(), "");
  EXPECT_EQ(listener.number, 7);
}

TEST_F(Messaging, TheQueueRunsOneActionACallAndSurvivesFailures) {
  auto& queue = EventQueueManager::Instence();
  const Trackable owner;
  // This owner dies with the statement, so 'x' is dropped.
  queue.EnqueueEvent(Trackable{}, Note('x'));
  queue.EnqueueEvent(owner, [&] {
    heard += 'a';
    // A nested call must not start 'b'.
    queue.ProcessNextEvent();
    throw std::runtime_error("broken popup");
  });
  queue.EnqueueEvent(owner, Note('b'));
  queue.EnqueueEvent(owner, Note('c'));
  EventQueue::Enqueue(owner, Note('y'));

  log.Expect("broken popup");
  queue.ProcessNextEvent();
  EXPECT_EQ(heard, "a");
  queue.ProcessAllEvents();
  EXPECT_EQ(heard, "abc");
  // 'y' went to the other queue, which ProcessAllEvents here leaves untouched.
  EXPECT_EQ(EventQueue::Count(), 1);
}

}  // namespace
}  // namespace tesselko

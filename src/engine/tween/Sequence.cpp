/*
 * Plays tweens and callbacks from one list sorted by start time. Timeline is itself a tween state,
 * whose duration grows as entries are added; its Show turns progress into a time and seeks the
 * entries to it, forward or backward. The Sequence methods only work out start times and reach the
 * Timeline through a weak reference, so they change nothing once it has gone.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/tween/TweenPlayer.h"

namespace engine {
namespace {

class Timeline final : public TweenState {
public:
  explicit Timeline(const Trackable& owner) : TweenState(owner, 0, Ease::Linear) {}

  void Add(Seconds at, std::shared_ptr<TweenState> tween) {
    if (!tween) return;
    // A timeline needs an end, so an endless tween plays once.
    if (tween->loops < 0) tween->loops = 1;
    tween->inSequence = true;
    duration = std::max(duration, at + tween->TotalDuration());
    Place({.start = at, .tween = std::move(tween)});
  }

  void Add(Seconds at, std::function<void()> callback) {
    duration = std::max(duration, at);
    Place({.start = at, .callback = std::move(callback)});
  }

  Seconds lastAppendedAt = 0;

private:
  struct Entry {
    Seconds start = 0;
    std::shared_ptr<TweenState> tween;
    std::function<void()> callback;
    bool reached = false;
  };

  void Place(Entry entry) {
    // Entries with the same start keep the order in which they were added.
    entries.insert(std::ranges::upper_bound(entries, entry.start, {}, &Entry::start), std::move(entry));
  }

  void Show(float progress) override {
    // At the very end rounding must not leave an entry short of its own.
    const Seconds time = progress >= 1.0f ? Infinity : progress * duration;
    if (std::exchange(shownTime, time) > time) return ShowBackward(time);

    // Asked before each entry, since a callback that has just run may have ended the timeline.
    for (std::size_t i = 0; i < entries.size() && entries[i].start <= time && IsActive(); ++i) {
      Entry& entry = entries[i];
      // Limits a callback to one run per loop, while a tween is sought on every call: at time 1,
      // one that starts at 0.4 is sent to 0.6.
      const bool isNew = !std::exchange(entry.reached, true);
      if (entry.tween) entry.tween->Seek(time - entry.start);
      if (isNew && entry.callback) Guarded(entry.callback);
    }
  }

  // The way back of a yoyo. Callbacks run only on the way there.
  void ShowBackward(Seconds time) {
    // Last entry first, so where two tweens set the same value the earlier one has the final word.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
      if (!entry->reached) continue;
      entry->reached = entry->start <= time;
      // Going back has not yet re-entered this tween, so its end state stands.
      if (!entry->tween || time - entry->start >= entry->tween->TotalDuration()) continue;
      entry->tween->over = false;
      // Times before the tween's own start are raised to its delay: with start 1, delay 0.5 and
      // time 1.2, it seeks 0.5 and not 0.2.
      entry->tween->Seek(std::max(time - entry->start, entry->tween->delay));
    }
  }

  void BeginLoop() override {
    shownTime = 0;
    for (Entry& entry : entries) {
      entry.reached = false;
      if (entry.tween) entry.tween->Rewind();
    }
  }

  std::vector<Entry> entries;
  Seconds shownTime = 0;
};

// The cast is unchecked. It relies on a Sequence's state being either empty or the Timeline made
// in its constructor.
std::shared_ptr<Timeline> TimelineOf(const std::weak_ptr<TweenState>& state) {
  return std::static_pointer_cast<Timeline>(state.lock());
}

}  // namespace

Sequence::Sequence(const Trackable& owner) : Tween(TweenPlayer::Get().Play(std::make_shared<Timeline>(owner))) {}

Sequence& Sequence::Append(Tween tween) {
  // The empty interval moves the join point to the end: after 2 seconds, a tween of 3 starts at 2
  // and makes the duration 5.
  return AppendInterval(0).Join(std::move(tween));
}

Sequence& Sequence::Join(Tween tween) {
  const auto timeline = TimelineOf(state);
  return Insert(timeline ? timeline->lastAppendedAt : 0, std::move(tween));
}

Sequence& Sequence::Insert(Seconds at, Tween tween) {
  if (const auto timeline = TimelineOf(state)) timeline->Add(at, tween.state.lock());
  return *this;
}

Sequence& Sequence::AppendInterval(Seconds interval) {
  if (const auto timeline = TimelineOf(state)) {
    // Set before the duration grows, so a Join after an interval starts along with the interval,
    // and an Append after it.
    timeline->lastAppendedAt = timeline->duration;
    timeline->duration += interval;
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  const auto timeline = TimelineOf(AppendInterval(0).state);
  return InsertCallback(timeline ? timeline->duration : 0, std::move(callback));
}

Sequence& Sequence::InsertCallback(Seconds at, std::function<void()> callback) {
  if (const auto timeline = TimelineOf(state)) timeline->Add(at, std::move(callback));
  return *this;
}

}  // namespace engine

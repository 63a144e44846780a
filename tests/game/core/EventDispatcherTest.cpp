/*
 * Pins down how an event name leads to an ordered list of handlers: adding, replacing and removing
 * them, the signature checks, handlers that throw, and changes made while a broadcast is walking
 * the list. Most handlers append a name to `calls`, so one vector shows both which ran and in what
 * order. Error messages land in `errors` through a log sink. Each test gets its own dispatcher,
 * but the sink is set on GameUtils itself and has to be taken out again after the test.
 */
#include "game/core/EventDispatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/EventException.h"
#include "game/core/GameUtils.h"

namespace qx {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

constexpr std::string_view kEvent = "EventUnderTest";

using NoArgs = Delegate<void()>;
using OneBool = Delegate<void(bool)>;
using OneInt = Delegate<void(int)>;

// Both methods take a bool, so delegates to them have the same signature and only the method tells
// them apart. The removal test relies on that.
struct Listener {
  std::vector<bool> shows;
  int others = 0;
  void OnShow(bool show) { shows.push_back(show); }
  void OnOther(bool) { ++others; }
};

class EventDispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Messages that are not errors are dropped, so a test can demand that `errors` is empty or
    // holds exactly one line.
    GameUtils::SetLogSinkForTests([this](std::string_view message, bool isError) {
      if (isError) errors.emplace_back(message);
    });
  }
  // The sink captures the fixture. Left in place, it would write to a destroyed `errors` vector on
  // the next logged error.
  void TearDown() override { GameUtils::SetLogSinkForTests(nullptr); }

  // A handler that records its name in `calls` each time it runs.
  NoArgs Recorder(std::string name) {
    // The name is captured by copy because the delegate outlives the parameter. Every call makes a
    // new lambda, so two recorders with the same name are still different handlers; a test that
    // wants to remove one must keep the delegate.
    return NoArgs([this, name] { calls.push_back(name); });
  }

  EventDispatcher dispatcher;
  std::vector<std::string> calls;
  std::vector<std::string> errors;
};

TEST_F(EventDispatcherTest, BroadcastOfUnknownEventDoesNothing) {
  EXPECT_NO_THROW(dispatcher.Broadcast(kEvent));
  // With no handlers under the name there is no signature to clash with, so any arguments are
  // accepted.
  EXPECT_NO_THROW(dispatcher.Broadcast(kEvent, 1, std::string("x")));
  EXPECT_FALSE(dispatcher.HasEvent(kEvent));
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(EventDispatcherTest, HandlersRunInRegistrationOrderWithTheArguments) {
  std::vector<std::string> seen;
  using Pair = Delegate<void(const std::string&, int)>;
  dispatcher.AddListener(
      kEvent, Pair([&](const std::string& id, int n) { seen.push_back("a" + id + std::to_string(n)); }),
      false);
  dispatcher.AddListener(
      kEvent, Pair([&](const std::string& id, int n) { seen.push_back("b" + id + std::to_string(n)); }),
      false);
  dispatcher.Broadcast(kEvent, std::string("Cannon_02"), 5);
  // Prefix, id and number are joined, "a" + "Cannon_02" + "5", so the first letter tells which
  // handler ran.
  EXPECT_THAT(seen, ElementsAre("aCannon_025", "bCannon_025"));
}

TEST_F(EventDispatcherTest, RemovingTheOnlyHandlerKeepsAnEmptyEntry) {
  NoArgs handler = Recorder("a");
  dispatcher.AddListener(kEvent, handler, false);
  dispatcher.RemoveListener(kEvent, handler);
  dispatcher.Broadcast(kEvent);
  EXPECT_THAT(calls, IsEmpty());
  // HasEvent tells whether the name has an entry, not whether a handler is registered under it.
  EXPECT_TRUE(dispatcher.HasEvent(kEvent));
}

// Removal looks the name up in a way that creates a missing entry, so afterwards HasEvent is true
// although nothing was ever added.
TEST_F(EventDispatcherTest, RemovingUnderAnUnknownNameCreatesTheEntry) {
  EXPECT_NO_THROW(dispatcher.RemoveListener(kEvent, Recorder("a")));
  EXPECT_TRUE(dispatcher.HasEvent(kEvent));
}

TEST_F(EventDispatcherTest, SameHandlerTwiceRunsTwiceAndOneRemovalTakesOne) {
  NoArgs handler = Recorder("a");
  dispatcher.AddListener(kEvent, handler, false);
  dispatcher.AddListener(kEvent, handler, false);
  dispatcher.Broadcast(kEvent);
  dispatcher.RemoveListener(kEvent, handler);
  dispatcher.Broadcast(kEvent);
  // Two runs come from the first broadcast and one from the second, after a single removal.
  EXPECT_THAT(calls, ElementsAre("a", "a", "a"));
}

TEST_F(EventDispatcherTest, RemovalFindsMemberHandlersByObjectAndMethod) {
  Listener first;
  Listener second;
  dispatcher.AddListener(kEvent, OneBool(&first, &Listener::OnShow), false);
  dispatcher.AddListener(kEvent, OneBool(&first, &Listener::OnOther), false);
  dispatcher.AddListener(kEvent, OneBool(&second, &Listener::OnShow), false);

  // A delegate made anew from the same object and method is the same handler.
  dispatcher.RemoveListener(kEvent, OneBool(&first, &Listener::OnShow));
  dispatcher.Broadcast(kEvent, true);

  // Object and method must both match: the handler sharing only the object and the one sharing
  // only the method each ran once.
  EXPECT_THAT(first.shows, IsEmpty());
  EXPECT_EQ(first.others, 1);
  EXPECT_THAT(second.shows, ElementsAre(true));
}

// A lambda offers no object and method to compare, so removal needs the delegate that was added,
// or a copy of it. A removal that matches nothing leaves the list alone and does not throw.
TEST_F(EventDispatcherTest, KeylessLambdaIsRemovedOnlyThroughItsOwnDelegate) {
  dispatcher.AddListener(kEvent, Recorder("a"), false);
  dispatcher.RemoveListener(kEvent, Recorder("a"));  // an equal-looking but different lambda
  dispatcher.Broadcast(kEvent);
  EXPECT_THAT(calls, ElementsAre("a"));
}

TEST_F(EventDispatcherTest, ReplaceListenersDropsTheOldHandlers) {
  dispatcher.AddListener(kEvent, Recorder("old1"), false);
  dispatcher.AddListener(kEvent, Recorder("old2"), false);
  // The last argument selects replacement: true puts the new handler in place of the whole list,
  // false appends to it.
  dispatcher.AddListener(kEvent, Recorder("new"), true);
  dispatcher.Broadcast(kEvent);
  EXPECT_THAT(calls, ElementsAre("new"));
}

TEST_F(EventDispatcherTest, ParameterSpellingDoesNotSplitTheEventForm) {
  std::vector<std::string> seen;
  // A by-value string and a const reference count as the same parameter here, so the second
  // AddListener does not throw and a single broadcast reaches both handlers.
  dispatcher.AddListener(kEvent, Delegate<void(std::string)>([&](std::string id) { seen.push_back(id); }),
                         false);
  dispatcher.AddListener(
      kEvent, Delegate<void(const std::string&)>([&](const std::string& id) { seen.push_back(id); }), false);
  dispatcher.Broadcast(kEvent, "SF_01");  // a literal is broadcast as a string
  EXPECT_THAT(seen, ElementsAre("SF_01", "SF_01"));
}

// ---- Signature checks ----

TEST_F(EventDispatcherTest, AddingAnotherSignatureThrowsAndAddsNothing) {
  Listener listener;
  dispatcher.AddListener(kEvent, OneBool(&listener, &Listener::OnShow), false);
  // EXPECT_THROW would not let the test read the message, hence the try block; FAIL covers the
  // case where nothing is thrown.
  try {
    dispatcher.AddListener(kEvent, OneInt([](int) {}), false);
    FAIL() << "expected EventException";
  } catch (const EventException& error) {
    EXPECT_STREQ(error.what(),
                 "Attempting to add listener with inconsistent signature for event type EventUnderTest. "
                 "Current listeners have type void(bool) and listener being added has type void(int)");
  }
  // The earlier handler still runs, once, so the refused call left the list as it was.
  dispatcher.Broadcast(kEvent, true);
  EXPECT_THAT(listener.shows, ElementsAre(true));
}

// The signature is checked before the old list is dropped. Replacing is therefore no way to change
// an event's signature while handlers are registered, even though none of them would remain.
TEST_F(EventDispatcherTest, ReplacingWithAnotherSignatureThrowsAndKeepsTheOldHandlers) {
  dispatcher.AddListener(kEvent, Recorder("old"), false);
  EXPECT_THROW(dispatcher.AddListener(kEvent, OneInt([](int) {}), true), EventException);
  dispatcher.Broadcast(kEvent);
  EXPECT_THAT(calls, ElementsAre("old"));
}

TEST_F(EventDispatcherTest, RemovingAnotherSignatureThrowsAndRemovesNothing) {
  dispatcher.AddListener(
      kEvent, Delegate<void(std::string, int)>([&](std::string, int) { calls.push_back("a"); }), false);
  try {
    dispatcher.RemoveListener(kEvent, OneBool([](bool) {}));
    FAIL() << "expected EventException";
  } catch (const EventException& error) {
    // The message prints std::string as plain "string" and separates parameters with a comma and a
    // space.
    EXPECT_STREQ(
        error.what(),
        "Attempting to remove listener with inconsistent signature for event type EventUnderTest. "
        "Current listeners have type void(string, int) and listener being removed has type void(bool)");
  }
  dispatcher.Broadcast(kEvent, std::string("id"), 1);
  EXPECT_THAT(calls, ElementsAre("a"));
}

// The check compares with the handlers present now. Once the last one is removed nothing fixes the
// signature any more, so the same name can go from no arguments to an int.
TEST_F(EventDispatcherTest, EmptiedEventAcceptsAnotherSignature) {
  NoArgs handler = Recorder("a");
  dispatcher.AddListener(kEvent, handler, false);
  dispatcher.RemoveListener(kEvent, handler);
  EXPECT_NO_THROW(dispatcher.AddListener(kEvent, OneInt([](int) {}), false));
}

// Tries the mismatch both ways: too few arguments for a bool handler, then one too many for a
// handler without parameters. Both give the same message.
TEST_F(EventDispatcherTest, BroadcastWithAnotherFormThrowsNamingTheEvent) {
  const std::string expected = "Triggering event 'EventUnderTest' but listeners have a different signature.";

  dispatcher.AddListener(kEvent, OneBool([](bool) {}), false);
  try {
    dispatcher.Broadcast(kEvent);
    FAIL() << "expected EventException";
  } catch (const EventException& error) {
    EXPECT_EQ(error.what(), expected);
  }

  // A second dispatcher is needed because the first already holds a bool handler under this name,
  // and adding a recorder there would throw.
  EventDispatcher other;
  other.AddListener(kEvent, Recorder("a"), false);
  try {
    other.Broadcast(kEvent, true);
    FAIL() << "expected EventException";
  } catch (const EventException& error) {
    EXPECT_EQ(error.what(), expected);
  }
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(EventDispatcherTest, BroadcastDoesNotConvertArguments) {
  // An int broadcast does not reach bool handlers: the broadcaster spells the type it means.
  dispatcher.AddListener(kEvent, OneBool([](bool) {}), false);
  // The argument type is deduced, so 1 goes out as an int and clashes with the bool handler.
  // Naming the type on the next line turns it into true before the signatures are compared.
  EXPECT_THROW(dispatcher.Broadcast(kEvent, 1), EventException);
  EXPECT_NO_THROW(dispatcher.Broadcast<bool>(kEvent, 1));
}

// ---- A handler that throws ----

TEST_F(EventDispatcherTest, ThrowingHandlerIsLoggedAndTheWalkGoesOn) {
  dispatcher.AddListener(kEvent, Recorder("first"), false);
  dispatcher.AddListener(kEvent, NoArgs([] { throw std::runtime_error("boom"); }), false);
  dispatcher.AddListener(kEvent, Recorder("third"), false);
  EXPECT_NO_THROW(dispatcher.Broadcast(kEvent));
  EXPECT_THAT(calls, ElementsAre("first", "third"));
  // ASSERT rather than EXPECT, since reading errors[0] from an empty vector would be undefined
  // behavior.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr(std::string(kEvent)));
  EXPECT_THAT(errors[0], HasSubstr("|boom"));
}

TEST_F(EventDispatcherTest, OneArgumentFailureNamesEventArgumentAndException) {
  // With one argument the log line holds the event, the argument's value, the exception's type and
  // its message, in that order. The whole line is compared, so any change of format fails here.
  dispatcher.AddListener(kEvent, OneInt([](int) { throw std::out_of_range("no such sector"); }), false);
  dispatcher.Broadcast(kEvent, 7);
  EXPECT_THAT(errors, ElementsAre("Event:EventUnderTest, 7 ==> std::out_of_range: no such sector"));
}

TEST_F(EventDispatcherTest, TwoArgumentFailureStartsWithTheMessage) {
  dispatcher.AddListener(
      kEvent, Delegate<void(bool, int)>([](bool, int) { throw std::runtime_error("bad"); }), false);
  dispatcher.Broadcast(kEvent, true, 3);
  ASSERT_EQ(errors.size(), 1u);
  // Two arguments use another layout: the exception text comes first on a line of its own, and the
  // event name follows later.
  EXPECT_THAT(errors[0], StartsWith("bad\n"));
  EXPECT_THAT(errors[0], HasSubstr(std::string(kEvent)));
}

// An int is not derived from std::exception, so a handler for that base class alone would let it
// escape and end the walk. The log has no message to show and says "unknown exception" instead;
// the bool argument is printed as a word.
TEST_F(EventDispatcherTest, NonStandardExceptionIsCaughtToo) {
  dispatcher.AddListener(kEvent, OneBool([](bool) { throw 42; }), false);
  dispatcher.AddListener(kEvent, OneBool([this](bool) { calls.push_back("after"); }), false);
  EXPECT_NO_THROW(dispatcher.Broadcast(kEvent, false));
  EXPECT_THAT(errors, ElementsAre("Event:EventUnderTest, false ==> unknown exception"));
  EXPECT_THAT(calls, ElementsAre("after"));
}

// ---- Changes made by a handler while its event is being broadcast ----

TEST_F(EventDispatcherTest, HandlerAddedDuringBroadcastRunsAtItsEnd) {
  dispatcher.AddListener(kEvent, NoArgs([this] {
                           calls.push_back("adder");
                           // The new handler goes to the end of the list while the walk is still
                           // under way, and the walk reaches it in the same broadcast. The size is
                           // 1 only right after the first push, so the handler is added once.
                           if (calls.size() == 1) dispatcher.AddListener(kEvent, Recorder("added"), false);
                         }),
                         false);
  dispatcher.AddListener(kEvent, Recorder("second"), false);
  dispatcher.Broadcast(kEvent);
  EXPECT_THAT(calls, ElementsAre("adder", "second", "added"));
}

TEST_F(EventDispatcherTest, HandlerRemovingItselfDoesNotSkipTheNextOne) {
  // The lambda has to name the very delegate that holds it, which exists only after the
  // assignment, so it reaches it through a shared holder. The pointer it captures is weak because
  // a strong one would make the holder own itself and never be freed. `self` lives until the test
  // ends, so lock() succeeds in both broadcasts.
  auto self = std::make_shared<NoArgs>();
  *self = NoArgs([this, weakSelf = std::weak_ptr<NoArgs>(self), tag = std::string("self")] {
    calls.push_back(tag);
    dispatcher.RemoveListener(kEvent, *weakSelf.lock());
    calls.push_back(tag + " still alive");  // its own capture must survive its removal
  });
  dispatcher.AddListener(kEvent, *self, false);
  dispatcher.AddListener(kEvent, Recorder("next"), false);
  dispatcher.AddListener(kEvent, Recorder("last"), false);

  dispatcher.Broadcast(kEvent);
  dispatcher.Broadcast(kEvent);
  // The first broadcast gives the first four entries. If removal shifted the list under the walk,
  // "next" would be missing there. The second broadcast gives only "next" and "last".
  EXPECT_THAT(calls, ElementsAre("self", "self still alive", "next", "last", "next", "last"));
}

TEST_F(EventDispatcherTest, HandlerRemovedBeforeItsTurnDoesNotRun) {
  NoArgs later = Recorder("later");
  // The captured copy of `later` still counts as the registered handler, so removing through it
  // works.
  dispatcher.AddListener(kEvent, NoArgs([this, later] { dispatcher.RemoveListener(kEvent, later); }), false);
  dispatcher.AddListener(kEvent, later, false);
  dispatcher.AddListener(kEvent, Recorder("last"), false);
  dispatcher.Broadcast(kEvent);
  EXPECT_THAT(calls, ElementsAre("last"));
}

// An appended handler joins the running walk, but a replacement ends it: "old" is gone and "new"
// waits for the next broadcast. That one runs "new" alone, as the replacer was dropped together
// with the rest of the list.
TEST_F(EventDispatcherTest, ReplaceDuringBroadcastEndsTheWalk) {
  dispatcher.AddListener(kEvent, NoArgs([this] {
                           calls.push_back("replacer");
                           dispatcher.AddListener(kEvent, Recorder("new"), true);
                         }),
                         false);
  dispatcher.AddListener(kEvent, Recorder("old"), false);
  dispatcher.Broadcast(kEvent);
  EXPECT_THAT(calls, ElementsAre("replacer")) << "neither the old nor the new handler runs in that broadcast";
  dispatcher.Broadcast(kEvent);
  EXPECT_THAT(calls, ElementsAre("replacer", "new"));
}

TEST_F(EventDispatcherTest, CleanupInsideAHandlerLetsTheRunningWalkGoOn) {
  dispatcher.AddListener(kEvent, NoArgs([this] {
                           calls.push_back("cleaner");
                           // Cleanup takes the entry out of the table, but the walk goes on over
                           // the list it looked up, so that list must stay alive until the walk
                           // ends. The handler added next goes into a new entry, which is why the
                           // second broadcast finds only "fresh".
                           dispatcher.Cleanup();
                           // A fresh entry under the same name is not part of the running walk.
                           dispatcher.AddListener(kEvent, Recorder("fresh"), false);
                         }),
                         false);
  dispatcher.AddListener(kEvent, Recorder("rest"), false);
  dispatcher.Broadcast(kEvent);
  EXPECT_THAT(calls, ElementsAre("cleaner", "rest")) << "the list already looked up is walked to its end";
  EXPECT_TRUE(dispatcher.HasEvent(kEvent));

  dispatcher.Broadcast(kEvent);
  EXPECT_THAT(calls, ElementsAre("cleaner", "rest", "fresh"));
}

TEST_F(EventDispatcherTest, NestedBroadcastWithRemovalsFinishesBothWalks) {
  int depth = 0;
  NoArgs tail = Recorder("tail");
  dispatcher.AddListener(kEvent, NoArgs([&] {
                           calls.push_back("outer" + std::to_string(depth));
                           // Stops the recursion. The first run sees depth 0 and broadcasts again;
                           // the nested run sees 1 and returns, letting the nested walk go on to
                           // the tail. By the last broadcast depth is 2, so that run records
                           // "outer2" and returns too.
                           if (depth++ > 0) return;
                           dispatcher.Broadcast(kEvent);
                           // Runs after the nested walk has finished but before the outer walk
                           // gets to the tail, so "tail" is recorded once, not twice.
                           dispatcher.RemoveListener(kEvent, tail);
                         }),
                         false);
  dispatcher.AddListener(kEvent, tail, false);
  dispatcher.Broadcast(kEvent);
  // The nested walk runs to its end first; the tail is then gone for the rest of the outer walk.
  EXPECT_THAT(calls, ElementsAre("outer0", "outer1", "tail"));
  dispatcher.Broadcast(kEvent);
  EXPECT_THAT(calls, ElementsAre("outer0", "outer1", "tail", "outer2"));
}

// ---- Cleanup ----

TEST_F(EventDispatcherTest, CleanupRemovesAllButPermanentEvents) {
  constexpr std::string_view kLoading = "EventShowLoading";
  std::vector<bool> shown;
  dispatcher.AddListener(kEvent, Recorder("gone"), false);
  dispatcher.AddListener(kLoading, OneBool([&](bool show) { shown.push_back(show); }), false);

  // A dispatcher with no permanent names shows the plain case, where Cleanup removes the entry.
  EventDispatcher plain;
  plain.AddListener(kEvent, Recorder("gone"), false);
  plain.Cleanup();
  EXPECT_FALSE(plain.HasEvent(kEvent));

  dispatcher.MarkAsPermanent(kLoading);
  // Marking a name does not create an entry for it, so HasEvent stays false below.
  dispatcher.MarkAsPermanent("EventNeverUsed");
  dispatcher.Cleanup();
  EXPECT_FALSE(dispatcher.HasEvent(kEvent));
  EXPECT_FALSE(dispatcher.HasEvent("EventNeverUsed"));
  ASSERT_TRUE(dispatcher.HasEvent(kLoading));
  // The permanent event keeps its handlers as well as its name. HasEvent alone could not show
  // this, since it is also true for an empty entry.
  dispatcher.Broadcast(kLoading, true);
  EXPECT_THAT(shown, ElementsAre(true));
  EXPECT_THAT(calls, IsEmpty());
}

}  // namespace
}  // namespace qx

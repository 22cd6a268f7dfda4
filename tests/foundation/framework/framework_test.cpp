/*
 * Tests the main-thread queue, the event bus and the object pool, which are all reached through
 * static calls. The queue and the bus depend on a component in the scene, so the tests also cover
 * what happens before it exists and after it is gone. Queued work and ordinary destruction take
 * effect in a frame, and for this reason several checks come in pairs, before and after
 * RunFrames().
 */
#include <gmock/gmock.h>

#include <thread>

#include "foundation/framework/event_dispatcher.h"
#include "foundation/framework/main_thread_dispatcher.h"
#include "foundation/framework/object_pool.h"
#include "foundation/helpers/transform_extend.h"
#include "support/engine_test.h"

namespace ks::foundation {
namespace {

using FrameworkTest = test::EngineTest;
using testing::ElementsAre;

TEST_F(FrameworkTest, WorkFromAnotherThreadRunsHereInOrderWhateverFails) {
  Spawn<MainThreadDispatcher>();
  std::vector<int> ran;
  // The capture is evaluated here, before the thread starts, so it holds the test's own thread id.
  std::thread([&, mainThread = std::this_thread::get_id()] {
    MainThreadDispatcher::Enqueue([&, mainThread] {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      ran.push_back(1);
      // Queued while the queue is being worked off, this goes behind the item that pushes 2, yet
      // still runs in the same frame.
      MainThreadDispatcher::Enqueue([&] { ran.push_back(3); });
    });
    MainThreadDispatcher::Enqueue(Callback());
    MainThreadDispatcher::Enqueue([] { throw std::runtime_error("broken"); });
    MainThreadDispatcher::Enqueue([&] { ran.push_back(2); });
  }).join();
  EXPECT_TRUE(ran.empty());
  RunFrames();
  EXPECT_THAT(ran, ElementsAre(1, 2, 3));
  // The empty callback is passed over; just the throwing one is reported, and the work after it
  // still runs.
  ExpectExceptions(1);
}

TEST_F(FrameworkTest, TheDispatcherComesFromItsTemplateAndForgetsWorkOfAnEarlierLaunch) {
  Spawn<MainThreadDispatcher>();
  int ran = 0;
  // Adds 10 so that work surviving the relaunch would show up as 11 instead of 1.
  MainThreadDispatcher::Enqueue([&] { ran += 10; });
  Relaunch();
  // No dispatcher is in the scene and no template is registered yet, so there is nothing to create
  // one from.
  EXPECT_THROW(MainThreadDispatcher::Enqueue([] {}), std::runtime_error);

  Resources::Register<Template>(MainThreadDispatcher::kTemplate, [] {
    return MakeTemplate("Dispatcher", [](Node& root) { root.Add<MainThreadDispatcher>(); });
  });
  MainThreadDispatcher::Enqueue([&] { ++ran; });
  RunFrames();
  EXPECT_EQ(ran, 1);
}

TEST_F(FrameworkTest, TheBusPostsTierByTierAndNeverComesBack) {
  const Ref<EventDispatcher> bus = EventDispatcher::Instance();
  std::string heard;
  bus->RegisterListener(7, [&](const std::any&) { heard += "late "; }, DispatcherType::Late);
  const Connection normal = bus->RegisterListener(7, [&](const std::any&) { heard += "normal "; });
  bus->RegisterListener(7, [&](const std::any&) { heard += "early "; }, DispatcherType::Early);
  bus->PostEvent(7);
  bus->RemoveListener(7, normal);
  bus->PostEvent(7);
  bus->PostEvent(8);
  // The tiers decide the order, not the registration, which was late, normal, early. The second
  // post lacks the removed listener, and event 8 has none.
  EXPECT_EQ(heard, "early normal late early late ");

  bus->GetNode().DestroyNow();
  EXPECT_FALSE(EventDispatcher::Instance());
}

TEST_F(FrameworkTest, ThePoolHandsOutItsOldestAndDestroysStrangers) {
  const TemplateRef coin = MakeTemplate("Coin", [](Node&) {});
  ObjectPool::CreatePool(coin, 1);
  Node& holder = Node::Create("Holder", {.position = {5, 0, 0}});
  // The position is local to the holder at x 5, hence 6 in the world. The pool held one coin, so
  // the next spawn has to make another.
  const Ref first = ObjectPool::Spawn(coin, holder, {1, 0, 0});
  const Ref second = ObjectPool::Spawn(coin, holder);
  const Ref stranger = holder.AddChild("Stranger");
  EXPECT_TRUE(test::Near(first->Position(), {6, 0, 0}));
  EXPECT_EQ(ObjectPool::CountSpawned(coin), 2);

  TransformExtend::ClearChild(holder);
  // The holder is empty at once, but the stranger is destroyed only with the next frame. The coins
  // are switched off and go back to the pool.
  EXPECT_EQ(holder.ChildCount(), 0);
  RunFrames();
  EXPECT_FALSE(stranger);
  EXPECT_FALSE(first->IsActive());
  EXPECT_EQ(&ObjectPool::Spawn(coin), second.Get());

  ObjectPool::RemovePooledByName("Co");
  RunSeconds(0.1f);
  EXPECT_FALSE(first);
  // One coin was in use, `second`, and one was waiting in the pool, `first`.
  EXPECT_TRUE(Logged("--RemovePooledByName 'Co' realObj: 1   poolObj: 1"));
}

}  // namespace
}  // namespace ks::foundation

/*
 * Pins down the order in which components hear of their life, and how scenes, poses and resources
 * behave around it. Probes on a node "a" and its child "b" add each hook to one shared trace, and
 * a test compares the trace after each step. A probe can also run an action inside a hook, which
 * is how the tests destroy, reparent or throw in the middle of one. Reading the trace empties it,
 * so each comparison covers what happened since the last.
 */
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace ks::test {
namespace {

Global<std::string> trace;

/// Notes each hook as "name.hook", and can do something more in any of them.
class Probe : public Component {
 public:
  // Keyed by the hook's short name, such as "wake"; a hook without an entry is just noted.
  std::map<std::string, Callback> actions;

 private:
  // Notes before it acts, so the trace shows a hook ahead of whatever its action sets off, even if
  // the action throws.
  void Note(const std::string& hook) {
    *trace += fmt::format("{}.{} ", GetNode().Name(), hook);
    if (actions.contains(hook)) actions[hook]();
  }
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

class LifecycleTest : public EngineTest {
 protected:
  static std::string Trace() { return std::string(Trim(std::exchange(*trace, ""))); }

  /// The node "a" with its child "b", still asleep.
  LifecycleTest() {
    root = Instantiate("a",
                       [this](Node& node) {
                         a = node.Add<Probe>();
                         b = node.AddChild("b").Add<Probe>();
                       },
                       {.active = false});
  }
  // Takes the tree past wake, enable, start and a first update, then drops the trace, so that a
  // test sees later hooks alone.
  void Settle() {
    root->SetActive(true);
    RunFrames();
    Trace();
  }

  // These turn false once their object is destroyed, which the tests use to see that it is gone.
  Ref<Node> root;
  Ref<Probe> a;
  Ref<Probe> b;
};

// Wake and enable run inside SetActive, node by node; start waits for the next frame, ahead of all
// updates. Switching off and on again repeats neither wake nor start.
TEST_F(LifecycleTest, HooksRunInOrder) {
  root->SetActive(true);
  EXPECT_EQ(Trace(), "a.wake a.enable b.wake b.enable");
  RunFrames();
  EXPECT_EQ(Trace(), "a.start b.start a.update b.update");
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_EQ(Trace(), "a.disable b.disable a.enable b.enable");
  // Destroy is deferred: both nodes still get the update of the coming frame before they go.
  root->Destroy();
  RunFrames();
  EXPECT_EQ(Trace(), "a.update b.update a.disable b.disable a.destroy b.destroy");
  EXPECT_FALSE(root || a || b);
  EXPECT_EQ(Scenes::NodeCount(), 0);
}

TEST_F(LifecycleTest, WhatNeverWokeGetsNoDestroy) {
  root->DestroyNow();
  EXPECT_EQ(Trace(), "");
}

// The child still wakes, since the destruction waits, but nothing is enabled, and so nothing is
// disabled either.
TEST_F(LifecycleTest, WhatDestroysItselfWhileWakingNeverStarts) {
  a->actions["wake"] = [this] { root->Destroy(); };
  root->SetActive(true);
  RunFrames(2);
  EXPECT_EQ(Trace(), "a.wake b.wake a.destroy b.destroy");
}

// The start of "b" was already queued when "a" switched the tree off, so it runs even though "b"
// is disabled by then. No update follows.
TEST_F(LifecycleTest, StartsQueuedTogetherAllRun) {
  a->actions["start"] = [this] { root->SetActive(false); };
  root->SetActive(true);
  Trace();
  RunFrames();
  EXPECT_EQ(Trace(), "a.start a.disable b.disable b.start");
}

TEST_F(LifecycleTest, AChildCanBeRescuedFromADestroyHook) {
  // By now "b" has been disabled along with the tree. Moved out, it is enabled again and updates
  // without a second start.
  a->actions["destroy"] = [this] { b->GetNode().SetParent(nullptr); };
  Settle();
  root->DestroyNow();
  RunFrames();
  EXPECT_EQ(Trace(), "a.disable b.disable a.destroy b.enable b.update");
}

TEST_F(LifecycleTest, AHookMayDestroyItsOwnTreeOrThrow) {
  Settle();
  // Using an empty reference throws; the engine catches it, and "b" gets its update in the same
  // frame.
  a->actions["update"] = [] { Ref<Node>()->Destroy(); };
  RunFrames();
  EXPECT_EQ(Trace(), "a.update b.update");
  ExpectExceptions(1);

  // DestroyNow runs the closing hooks inside the update of "a", so "b" is gone before its turn.
  a->actions["update"] = [this] { root->DestroyNow(); };
  RunFrames();
  EXPECT_EQ(Trace(), "a.update a.disable b.disable a.destroy b.destroy");
}

TEST_F(LifecycleTest, AnExceptionIsLoggedWithItsComponentTypeAndText) {
  Settle();
  a->actions["update"] = [] { throw std::out_of_range("no fourth lap"); };
  b->actions["update"] = [] { throw std::runtime_error("what followed"); };
  RunFrames();
  ExpectExceptions(2);
  // The first is the one kept for a report: the others often only follow from it.
  const std::optional<std::string> first = Log::FirstException();
  ASSERT_TRUE(first);
  EXPECT_THAT(*first, testing::StartsWith("Exception in "));
  EXPECT_THAT(*first, testing::EndsWith("Probe on \"a\": no fourth lap (std::out_of_range)"));
  EXPECT_EQ(CountLogged(*first), 1);
  EXPECT_EQ(CountLogged("what followed (std::runtime_error)"), 1);
}

// The trace is a Global, so a relaunch clears it along with the time scale and the nodes.
TEST_F(LifecycleTest, ANewEngineIsAFreshLaunch) {
  Settle();
  *trace = "left over";
  Time::SetScale(0.f);
  Relaunch();
  EXPECT_EQ(Trace(), "");
  EXPECT_EQ(Time::Scale(), 1.f);
  EXPECT_FALSE(root);
}

// Nothing wakes until the whole scene is built. The third frame then wakes, starts and updates
// both nodes together.
TEST_F(LifecycleTest, ScenesLoadOverFramesAndWakeTogether) {
  const auto stage = [](const char* name) {
    return [name](Node& scene) { scene.AddChild(name).Add<Probe>(); };
  };
  Scenes::Register({0, "first", {stage("kept"), stage("lost")}});
  Scenes::Register({1, "second", {stage("new")}});
  const SceneOperationRef load = Scenes::Load(0);
  RunFrames(2);
  EXPECT_TRUE(load->progress > 0.5f && !load->isDone);
  EXPECT_EQ(Trace(), "");
  RunFrames();
  EXPECT_EQ(Trace(),
            "kept.wake kept.enable lost.wake lost.enable kept.start lost.start kept.update lost.update");

  // This node moves out of the scene, so the next load ends "lost" but leaves "kept" without a
  // hook.
  Scenes::FindNode("kept")->KeepAcrossScenes();
  Scenes::LoadNow("second");
  EXPECT_EQ(Trace(), "lost.disable lost.destroy new.wake new.enable");
  Scenes::LoadNow("first", LoadSceneMode::Additive);
  EXPECT_EQ(Scenes::Active().name, "second");
  EXPECT_EQ(Scenes::At(1).name, "first");
  EXPECT_FALSE(Scenes::Load("third"));
}

TEST_F(LifecycleTest, ReparentingKeepsThePoseAskedFor) {
  // A quarter turn about y points the parent's +x along the world's -z. The node lies 4 m that
  // way, and the scale of 2 halves this to a local x of 2.
  root->SetLocalPose({{10, 0, 0}, Euler(0, 90, 0), Vec3(2)});
  Node& node = Node::Create("loose", {.position = {10, 0, -4}});
  node.SetParent(root);
  EXPECT_TRUE(Near(node.LocalPosition(), {2, 0, 0}));
  root->SetPosition(kZero);
  EXPECT_TRUE(Near(node.Position(), {0, 0, -4}));
  // The local (2, 0, 0) is now read as a world position, so the node jumps.
  node.SetParent(nullptr, Keep::LocalPose);
  EXPECT_TRUE(Near(node.Position(), {2, 0, 0}));
}

TEST_F(LifecycleTest, ResourcesAreKeyedByPathAndType) {
  Resources::Register<int>("Lucky", [] { return std::make_shared<int>(7); });
  EXPECT_EQ(Resources::Load<int>("Lucky"), Resources::Load<int>("Lucky"));
  EXPECT_FALSE(Resources::Load<int>("lucky"));
  EXPECT_FALSE(Resources::Load<float>("Lucky"));
}

TEST_F(LifecycleTest, AnUncachedResourceLivesOnlyWhileHeld) {
  int made = 0;
  Resources::RegisterUncached<int>("Poster", [&made] { return std::make_shared<int>(++made); });
  // Held weakly, so it expires at once unless the registry keeps the object itself.
  std::weak_ptr<int> first = Resources::Load<int>("Poster");
  EXPECT_TRUE(first.expired());
  const std::shared_ptr<int> held = Resources::Load<int>("Poster");
  EXPECT_EQ(*held, 2);
  // A third object is made even while the second is still held: uncached loads are not shared.
  EXPECT_NE(Resources::Load<int>("Poster"), held);
}

}  // namespace
}  // namespace ks::test

/*
 * Runs small scene scripts and compares the journal of lifecycle calls with an expected list,
 * order included. Each table row holds a script and its list; the parameterized test clears the
 * journal, runs the script on a fresh fixture's scene and compares. Scripts that care only about
 * later calls clear the journal again after their setup, so their lists start from that point.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/core/CallRecorder.h"
#include "tests/support/EngineFixture.h"

namespace qx::test {
namespace {

using ::testing::ElementsAreArray;

// `name` becomes the test's name suffix, so it must be unique and made of characters gtest accepts
// in names.
struct LifecycleCase {
  const char* name;
  std::function<void(Scene&)> act;
  std::vector<std::string> expected;
};

// Scene: Parent (recorder) with Child (recorder), both made in the case's first step.
Object& MakePair(Scene& scene, bool childActive = true) {
  // The child's active state is set before its recorder is added, so an inactive child's recorder
  // sees no Awake or OnEnable here. The parent's recorder is added first, which puts its calls
  // ahead of the child's.
  Object& parent = scene.CreateObject("Parent");
  Object& child = scene.CreateObject("Child", &parent.transform());
  child.SetActive(childActive);
  parent.AddComponent<CallRecorder>();
  child.AddComponent<CallRecorder>();
  return parent;
}

class LifecycleTest : public EngineFixture, public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(LifecycleTest, CallsComeInOrder) {
  Journal().clear();
  GetParam().act(scene());
  // Compares the whole journal, so an extra call fails a case just as a missing or misplaced one
  // does.
  EXPECT_THAT(Journal(), ElementsAreArray(GetParam().expected));
}

// The scripts take no captures and reach the engine through the scene argument or
// Engine::Current(), since the table is built before a fixture exists.
const LifecycleCase kCases[] = {
    {"CreateOnActiveObjectAwakesAtOnce",
     [](Scene& scene) { MakePair(scene); },
     {"Parent.Awake", "Parent.OnEnable", "Child.Awake", "Child.OnEnable"}},
    {"InactiveChildWaitsForActivation",
     [](Scene& scene) {
       Object& parent = MakePair(scene, false);
       // The first activation brings the Awake that was held back, followed by OnEnable.
       parent.transform().GetChild(0)->object().SetActive(true);
     },
     {"Parent.Awake", "Parent.OnEnable", "Child.Awake", "Child.OnEnable"}},
    {"DeactivateThenActivateParentFirst",
     [](Scene& scene) {
       Object& parent = MakePair(scene);
       // Drops the Awake and OnEnable lines of the setup. Awake must not return on the second
       // activation, so the list has only OnDisable and OnEnable.
       Journal().clear();
       parent.SetActive(false);
       parent.SetActive(true);
     },
     {"Parent.OnDisable", "Child.OnDisable", "Parent.OnEnable", "Child.OnEnable"}},
    {"ActivatingInsideACallbackRunsAtOnce",
     [](Scene& scene) {
       Object& parent = scene.CreateObject("Parent");
       Object& child = scene.CreateObject("Child", &parent.transform());
       child.SetActive(false);
       child.AddComponent<CallRecorder>();
       Ref<Object> childRef(&child);
       auto* recorder = parent.AddComponent<CallRecorder>();
       Journal().clear();
       // Set after AddComponent, whose own OnEnable has already run, so it first fires when the
       // parent is switched back on below.
       recorder->onEnable = [childRef](CallRecorder&) { childRef->SetActive(true); };
       parent.SetActive(false);
       parent.SetActive(true);
       // A marker: the child's lines standing before it prove that they ran inside SetActive, not
       // in a later frame.
       Journal().push_back("after");
     },
     {"Parent.OnDisable", "Parent.OnEnable", "Child.Awake", "Child.OnEnable", "after"}},
    {"StartBeforeFirstUpdateThenOrder",
     [](Scene& scene) {
       MakePair(scene);
       Journal().clear();
       // One frame runs each phase across both objects before the next phase begins. No
       // FixedUpdate is in the list, so this first step must not run one.
       Engine::Current()->Step(0.02f);
     },
     {"Parent.Start", "Child.Start", "Parent.Update", "Child.Update", "Parent.LateUpdate",
      "Child.LateUpdate"}},
    {"DestroyIsDeferredAndRunsOnce",
     [](Scene& scene) {
       Object& parent = MakePair(scene);
       Journal().clear();
       scene.Destroy(&parent);
       // The second request must add nothing: each object still gets one OnDisable and one
       // OnDestroy.
       scene.Destroy(&parent);
       // Stands first in the list, which shows that Destroy only queues the object and that the
       // hooks run in FlushDestroyed.
       Journal().push_back("queued");
       scene.FlushDestroyed();
     },
     {"queued", "Parent.OnDisable", "Parent.OnDestroy", "Child.OnDisable", "Child.OnDestroy"}},
    {"NeverActiveGetsNoDestroyCalls",
     [](Scene& scene) {
       Object& parent = MakePair(scene, false);
       Journal().clear();
       // The child's recorder was never awakened, so it has nothing to undo and the journal stays
       // empty.
       scene.Destroy(&parent.transform().GetChild(0)->object());
       scene.FlushDestroyed();
     },
     {}},
    {"DisabledComponentGetsNoUpdate",
     [](Scene& scene) {
       Object& parent = MakePair(scene);
       // A full frame first, so that Start is over before the journal is cleared.
       Engine::Current()->Step(0.02f);
       Journal().clear();
       parent.GetComponent<CallRecorder>()->SetEnabled(false);
       parent.transform().GetChild(0)->object().SetActive(false);
       // One recorder is off through its component, the other through its object. Neither may add
       // a line in this frame.
       Engine::Current()->Step(0.0f);
     },
     {"Parent.OnDisable", "Child.OnDisable"}},
    {"ApplicationEventsReachActiveComponents",
     [](Scene& scene) {
       // The inactive child must get none of the three application events.
       MakePair(scene, false);
       Journal().clear();
       Engine::Current()->SendApplicationPause(true);
       Engine::Current()->SendApplicationFocus(false);
       Engine::Current()->SendApplicationQuit();
     },
     {"Parent.Pause(true)", "Parent.Focus(false)", "Parent.Quit"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, LifecycleTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace qx::test

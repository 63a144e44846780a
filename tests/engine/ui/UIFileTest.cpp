/*
 * Checks that a button loaded from a scene file calls the component methods its "onClick" list
 * names, and that a bad list makes the load fail with a telling message. LoadButtonScene() writes
 * a small scene around the given JSON into a temporary folder and loads it through the engine;
 * ClickCounter is the target that records the calls. The resource root is static, so the fixture
 * redirects it for each test and restores it afterwards.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIMethods.h"
#include "tests/engine/ui/UIFixture.h"

namespace qx {

// Offers one method without an argument and one with a whole number. Scene files name them
// "ClickCounter.OnClicked" and "ClickCounter.Add".
class ClickCounter : public Component {
 public:
  int clicks = 0;
  int total = 0;
  void OnClicked() { ++clicks; }
  void Add(int amount) { total += amount; }
};

QX_REGISTER_COMPONENT(ClickCounter) {}
QX_REGISTER_UI_METHOD(ClickCounter, OnClicked);
QX_REGISTER_UI_METHOD(ClickCounter, Add);

namespace test {
namespace {

class UIFileTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    SetScreen(720, 1280);
    Resources::SetRoot(assets_.path());
  }
  void TearDown() override {
    // The root outlives the fixture, so it is put back before the temporary folder goes away with
    // its member.
    Resources::SetRoot(QX_DEFAULT_ASSETS_DIR);
    UIFixture::TearDown();
  }

  // `calls` is pasted in as raw JSON for "onClick", so a test can also pass a value that is not a
  // list.
  Status LoadButtonScene(const std::string& calls) {
    assets_.Write("Menu.scene.json", R"({"objects": [
      {"name": "Game", "components": [{"type": "ClickCounter"}]},
      {"name": "Canvas", "components": [{"type": "CanvasScaler", "referenceResolution": [720, 1280]},
                                        {"type": "Canvas", "sortingOrder": 2}],
       "children": [{"name": "Play",
                     "components": [{"type": "RectTransform", "sizeDelta": [200, 80]},
                                    {"type": "Image", "color": [0.2, 0.6, 1, 1]},
                                    {"type": "Button", "colors": {"pressedColor": [0.5, 0.5, 0.5, 1]},
                                     "onClick": )" +
                                         calls + R"(}]}]}]})");
    // Each load rewrites the same file name; a cached copy could bring back the text of an earlier
    // call.
    Resources::ClearCache();
    return engine().LoadScene("Menu");
  }

  TempFolder assets_;
};

TEST_F(UIFileTest, AButtonFromAFileCallsTheMethodsItNames) {
  ASSERT_TRUE(LoadButtonScene(R"([{"target": "Game", "method": "ClickCounter.OnClicked"},
                                  {"target": "Game", "method": "ClickCounter.Add", "argument": 5}])"))
      << engine().lastLoadError();
  auto* counter = scene().Find("Game")->GetComponent<ClickCounter>();
  auto* button = scene().Find("Canvas/Play")->GetComponent<Button>();
  EXPECT_EQ(button->colors.pressedColor, Color(0.5f, 0.5f, 0.5f, 1));
  pointer().Tap({360, 640});
  StepFrames(1);
  EXPECT_EQ(counter->clicks, 1);
  EXPECT_EQ(counter->total, 5);

  // Listeners added at run time come after the file's calls and leave them in place when removed.
  int runtime = 0;
  button->onClick.AddListener([&] { runtime = counter->clicks; });
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([&] { runtime = counter->clicks; });
  pointer().Tap({360, 640});
  StepFrames(1);
  // The second tap makes clicks 2. Reading 2 here shows that the file's call survived
  // RemoveAllListeners() and ran before this listener, which would otherwise have seen 1.
  EXPECT_EQ(runtime, 2);

  auto tree = SerializeTree(button->object());
  ASSERT_TRUE(tree);
  const auto& written = tree.value()["components"];
  bool found = false;
  for (const auto& component : written) {
    // The two entries are the file's own calls: the run-time listener is not written.
    if (component["type"] == "Button") found = component["onClick"].size() == 2;
  }
  EXPECT_TRUE(found) << tree.value().dump();
}

TEST_F(UIFileTest, BadCallsAreLoadErrorsThatSayWhy) {
  struct Row {
    const char* calls;
    const char* message;
  };
  const Row rows[] = {
      {R"([{"target": "Game", "method": "ClickCounter.Explode"}])",
       "unknown UI method \"ClickCounter.Explode\""},
      {R"([{"target": "Canvas", "method": "ClickCounter.OnClicked"}])", "has no ClickCounter"},
      {R"([{"target": "Nowhere", "method": "ClickCounter.OnClicked"}])", "no object at path \"Nowhere\""},
      {R"([{"target": "Game"}])", "expected {\"target\""},
      {R"([{"target": "Game", "method": "ClickCounter.Add", "extra": 1}])", "unknown key \"extra\""},
      {R"([{"target": "Game", "method": "ClickCounter.Add", "argument": "five"}])", "wants a whole number"},
      {R"([{"target": "Game", "method": "ClickCounter.OnClicked", "argument": 1}])", "takes no argument"},
      {R"("OnClick")", "a list of"},
  };
  for (const Row& row : rows) {
    const Status loaded = LoadButtonScene(row.calls);
    ASSERT_FALSE(loaded) << row.calls;
    // The message is matched as a part of the error, so the text around it may change freely.
    EXPECT_NE(loaded.error().find(row.message), std::string::npos) << loaded.error();
    // The objects around the bad button are well formed, so finding "Canvas" would mean a
    // half-loaded scene.
    EXPECT_EQ(scene().Find("Canvas"), nullptr) << "nothing of a bad file stays";
  }
}

}  // namespace
}  // namespace test
}  // namespace qx

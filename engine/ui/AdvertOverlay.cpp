/*
 * Shows an advert as a full-screen overlay: Show builds the tree of rectangles, puts the component
 * on its root and hands it the callback for the end. Update then advances the countdown and copies
 * its state to the label and the close button. Both ways out, Close and OnDestroy, go through
 * Finish, which empties the callback before calling it, so the end is reported once.
 */
#include "engine/ui/AdvertOverlay.h"

#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Tags.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace qx {
namespace {

constexpr Color kShade{0.02f, 0.02f, 0.04f, 0.94f};
constexpr Color kCloseColor{0.3f, 0.3f, 0.34f, 1.0f};

struct Place {
  glm::vec2 anchorMin;
  glm::vec2 anchorMax;
  glm::vec2 pivot;
  glm::vec2 position;
  glm::vec2 size;
};

Object& MakeRect(Scene& scene, Object& parent, std::string name, const Place& place) {
  Object& object = scene.CreateObject(std::move(name), &parent.transform());
  object.SetLayer(parent.layer());
  RectTransform& rect = RectTransform::Of(object);
  rect.SetPlacement(place.anchorMin, place.anchorMax, place.size, place.position);
  rect.SetPivot(place.pivot);
  return object;
}

Text& AddText(Object& object, std::string value, int size) {
  auto* text = object.AddComponent<Text>();
  text->text = std::move(value);
  text->fontSize = size;
  text->alignment = TextAnchor::MiddleCenter;
  text->raycastTarget = false;
  return *text;
}

constexpr Place kFill{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};

// One setting shared by all overlays; while it is empty, Show falls back to "video".
std::function<std::string()>& LabelWord() {
  static std::function<std::string()> word;
  return word;
}

}  // namespace

void AdvertOverlay::SetLabelWord(std::function<std::string()> word) { LabelWord() = std::move(word); }

AdvertOverlay& AdvertOverlay::Show(Scene& scene, const AdvertPresentation& presentation,
                                   std::function<void(AdvertViewEnd)> closed) {
  Object& root = scene.CreateObject("AdvertOverlay");
  // Set before the children are made, since MakeRect copies the parent's layer; without a UI layer
  // the root keeps its own.
  if (const int uiLayer = LayerMask::NameToLayer("UI"); uiLayer >= 0) root.SetLayer(uiLayer);
  scene.DontDestroyOnLoad(&root);
  auto* scaler = root.AddComponent<CanvasScaler>();
  scaler->referenceResolution = {720.0f, 1280.0f};
  // Width and height count equally: a 1440 by 1280 screen has ratios 2 and 1 and gets scale 2^0.5,
  // about 1.41.
  scaler->matchWidthOrHeight = 0.5f;
  root.AddComponent<Canvas>()->sortingOrder = kSortingOrder;

  // The shade is a raycast target over the whole screen: the game beneath gets no touches.
  MakeRect(scene, root, "Shade", kFill).AddComponent<Image>()->color = kShade;
  Text& label = AddText(
      MakeRect(scene, root, "Label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 120}}), "", 56);
  // Pivoted on its middle, so that a press on the object's place (scripts, the test driver) hits it.
  Object& close = MakeRect(scene, root, "Close", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-72, -72}, {96, 96}});
  close.AddComponent<Image>()->color = kCloseColor;
  auto* button = close.AddComponent<Button>();
  AddText(MakeRect(scene, close, "X", kFill), "X", 48);

  auto* overlay = root.AddComponent<AdvertOverlay>();
  overlay->countdown_ = AdvertCountdown(presentation);
  overlay->closed_ = std::move(closed);
  overlay->word_ = LabelWord() ? LabelWord()() : std::string("video");
  overlay->label_ = &label;
  overlay->closeButton_ = button;
  button->onClick.AddListener({overlay, &AdvertOverlay::Close});
  overlay->ShowCountdown();
  return *overlay;
}

Text* AdvertOverlay::label() const { return label_.Get(); }
Button* AdvertOverlay::closeButton() const { return closeButton_.Get(); }

void AdvertOverlay::Update() {
  // Unscaled time keeps the countdown running even when the game's time scale is zero.
  countdown_.Advance(Time::unscaledDeltaTime());
  ShowCountdown();
}

void AdvertOverlay::ShowCountdown() {
  if (Text* text = label_.Get()) text->text = countdown_.LabelText(word_);
  if (Button* button = closeButton_.Get()) button->SetInteractable(countdown_.closable());
}

void AdvertOverlay::Close() {
  // Close can be called without the button, so it checks the countdown itself; an empty callback
  // means the end was already reported.
  if (!countdown_.closable() || !closed_) return;
  // Reported before the destroy, so that OnDestroy finds no callback and adds no early close.
  Finish(countdown_.EndOnClose());
  object().scene().Destroy(&object());
}

void AdvertOverlay::OnDestroy() {
  // Torn down before the user closed it (the run ends): the game still hears that the advert closed.
  if (closed_) Finish(AdvertViewEnd::ClosedEarly);
}

void AdvertOverlay::Finish(AdvertViewEnd end) {
  // Moved out first, so that a callback which closes the overlay again cannot cause a second
  // report. The explicit reset is needed because a moved-from std::function has unspecified
  // content.
  auto closed = std::move(closed_);
  closed_ = nullptr;
  closed(end);
}

bool AdvertOverlayPresenter::Present(const AdvertPresentation& presentation,
                                     std::function<void(AdvertViewEnd)> closed) {
  Scene* scene = Scene::Current();
  // Without a scene nothing is shown and closed is dropped uncalled; the caller learns it from the
  // result.
  if (!scene) return false;
  AdvertOverlay::Show(*scene, presentation, std::move(closed));
  return true;
}

}  // namespace qx

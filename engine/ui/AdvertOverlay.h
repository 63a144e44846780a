#pragma once
// The full-screen "video" of an advert that shows in a window: a canvas above every other, dark over
// the whole screen so that nothing beneath takes the pointer, a "video" label counting down the seconds
// and a close button that works once the countdown allows (see AdvertCountdown.h). The end is reported
// once: when the user closes it, or as an early close when it goes away with its scene.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/platform/AdvertPresenter.h"
#include "engine/ui/AdvertCountdown.h"

namespace qx {

class Button;
class Scene;
class Text;

class AdvertOverlay : public Component {
 public:
  // Above every canvas of the game.
  static constexpr int kSortingOrder = 32767;

  // Builds the overlay as a new root object of the scene, kept across scene loads.
  static AdvertOverlay& Show(Scene& scene, const AdvertPresentation& presentation,
                             std::function<void(AdvertViewEnd)> closed);

  // The word of the label ("video" unless set), asked as each advert shows so that it follows the
  // game's language. The engine has no texts of its own: the game gives it.
  static void SetLabelWord(std::function<std::string()> word);

  const AdvertCountdown& countdown() const { return countdown_; }
  Text* label() const;
  Button* closeButton() const;

  // What the close button does: ends the advert if the countdown allows it.
  void Close();

  void Update() override;
  void OnDestroy() override;

 private:
  void ShowCountdown();
  void Finish(AdvertViewEnd end);

  AdvertCountdown countdown_{AdvertPresentation{}};
  std::function<void(AdvertViewEnd)> closed_;
  std::string word_;
  Ref<Text> label_;
  Ref<Button> closeButton_;
};

// Shows every advert the service hands it as an overlay in the current scene.
class AdvertOverlayPresenter final : public AdvertPresenter {
 public:
  bool Present(const AdvertPresentation& presentation, std::function<void(AdvertViewEnd)> closed) override;
};

}  // namespace qx

#pragma once
// The two-step rate-us panel ("CommentPanel"): "DO YOU LIKE OUR GAME?", and on a yes an offer of 200
// diamonds for a review, which pays them, opens the store page and ends the panel for good. The main UI
// controller shows it after a completed check level: Open() (or activate it and call Init()).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/PanelHooks.h"

namespace qx {

class Image;
class Text;

enum class ReviewStep : int { One = 0, Two = 1 };

class ReviewPanel : public Component, public RatePanelHook {
 public:
  Ref<Text> TextTitle;
  Ref<Text> TextDesc;
  Ref<Text> TextCommentYES;
  Ref<Text> TextCommentNO;
  Ref<Text> TextCommentGO;
  Ref<Object> GroupOne;
  Ref<Object> GroupTwo;
  Ref<Image> ImgDiamond;  // where the flying diamonds start
  Ref<Text> TextDiamondCount;

  void Open();
  void Init() override;
  void OnClickToTwo();
  void OnClickNo();
  void OnClickToReview();
  void OnClickClose();
  static void OpenStorePage();

  ReviewStep step() const { return step_; }

  void Awake() override;

 private:
  ReviewStep step_ = ReviewStep::One;
};

}  // namespace qx

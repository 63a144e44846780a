#pragma once
// The popup with a title, a message and an OK button, opened from anywhere by "EventShowMessageBox"
// (bool show, MessageBoxData). It listens for as long as it exists; a second message replaces the first.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/MessageBoxData.h"

namespace qx {

class Text;

class MessageBox : public Component {
 public:
  Ref<Object> MessageBoxPanel;
  Ref<Text> TextTitle;
  Ref<Text> TextContent;
  Ref<Text> TextBtnOK;

  ~MessageBox() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnClickClose();
  // Shows or hides the popup; a shown one takes the message's text.
  void OnShowMessageBox(bool show, MessageBoxData data);

 private:
  void StopListening();
  bool listening_ = false;
};

}  // namespace qx

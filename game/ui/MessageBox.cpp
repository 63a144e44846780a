/*
 * Opens and closes a popup on a global event. Awake subscribes, and either OnDestroy or the
 * destructor unsubscribes, whichever comes first; the listening flag turns the second call into
 * nothing. The subscription holds a raw pointer to this object, so it must not outlive it.
 */
#include "game/ui/MessageBox.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/UIMethods.h"
#include "game/core/EventMessenger.h"
#include "game/core/GameConst.h"
#include "game/ui/PanelTexts.h"

namespace qx {

QX_REGISTER_COMPONENT(MessageBox) {
  type.Field("MessageBoxPanel", &MessageBox::MessageBoxPanel)
      .Field("TextTitle", &MessageBox::TextTitle)
      .Field("TextContent", &MessageBox::TextContent)
      .Field("TextBtnOK", &MessageBox::TextBtnOK);
}
QX_REGISTER_UI_METHOD(MessageBox, OnClickClose);

namespace {
using Handler = Delegate<void(bool, MessageBoxData)>;
}

MessageBox::~MessageBox() { StopListening(); }

void MessageBox::Awake() {
  EventMessenger::AddListener(GameConst::EventShowMessageBox, Handler(this, &MessageBox::OnShowMessageBox));
  listening_ = true;
}

void MessageBox::OnDestroy() { StopListening(); }

void MessageBox::StopListening() {
  if (!listening_) return;
  // The handler is built again from the same object and method as in Awake; the two must stay the
  // same for the removal to match.
  EventMessenger::RemoveListener(GameConst::EventShowMessageBox,
                                 Handler(this, &MessageBox::OnShowMessageBox));
  listening_ = false;
}

void MessageBox::Start() {
  SetText(TextTitle, GameConst::TextMessage());
  SetText(TextBtnOK, GameConst::TextOk());
}

// Hides the panel only; the component goes on listening and can open it again.
void MessageBox::OnClickClose() { ShowObject(MessageBoxPanel, false); }

void MessageBox::OnShowMessageBox(bool show, MessageBoxData data) {
  ShowObject(MessageBoxPanel, show);
  // Hiding leaves the old text in place, and the message that came with the hide is ignored.
  if (show) SetText(TextContent, std::move(data.Message));
}

}  // namespace qx

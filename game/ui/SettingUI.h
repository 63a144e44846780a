#pragma once
// The settings panel: sound and vibration switches (saved at once), erase all data and start over, and
// the user-agreement and privacy-policy links in the system browser.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/PlayerData.h"

namespace qx {

class SettingsStore;
class Text;

// All audio, music included, is paused exactly while the sound setting is off.
void ApplyVoiceSetting(bool enableVoice);

// Erases every stored value and commits the erasure, then holds every save back until the next main UI
// controller has loaded: nothing that still lives in this scene can write the old data back.
Status EraseAllData(SettingsStore& store);

// Opens a web address in the system browser; an empty address (a link not configured) does nothing.
void OpenLink(std::string_view url);

class SettingUI : public Component {
 public:
  Ref<Object> ImgDisableShake;
  Ref<Object> ImgDisableVoice;
  Ref<Text> TextTitle;
  Ref<Text> TextVibrate;
  Ref<Text> TextMusic;
  Ref<Text> TextClearData;
  Ref<Text> TextUserAgreement;
  Ref<Text> TextPrivacy;

  void Start() override;

  void OnClickBtnVoice();
  void OnClickBtnShake();
  void OnClickClearAllData();
  void OnClickUA();
  void OnClickPP();
  void OnClickClose();

 private:
  void ShowMarks(const PlayerData& data);
};

}  // namespace qx

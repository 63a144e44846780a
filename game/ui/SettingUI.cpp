/*
 * Runs the settings panel over the player data that GameUI::Instance holds. A switch flips its
 * flag there, has it stored through SetPlayerData, then brings the marks, and for sound the audio
 * listener, in line and logs the new state. Erasing everything goes through the settings store
 * instead and ends in a reload of the current scene. Without a GameUI the switches do nothing,
 * while the texts, the links and the close button do not depend on it.
 */
#include "game/ui/SettingUI.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Object.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIMethods.h"
#include "game/core/GameConst.h"
#include "game/core/GameUtils.h"
#include "game/ui/GameUI.h"

namespace qx {

QX_REGISTER_COMPONENT(SettingUI) {
  type.Field("ImgDisableShake", &SettingUI::ImgDisableShake)
      .Field("ImgDisableVoice", &SettingUI::ImgDisableVoice)
      .Field("TextTitle", &SettingUI::TextTitle)
      .Field("TextVibrate", &SettingUI::TextVibrate)
      .Field("TextMusic", &SettingUI::TextMusic)
      .Field("TextClearData", &SettingUI::TextClearData)
      .Field("TextUserAgreement", &SettingUI::TextUserAgreement)
      .Field("TextPrivacy", &SettingUI::TextPrivacy);
}
QX_REGISTER_UI_METHOD(SettingUI, OnClickBtnVoice);
QX_REGISTER_UI_METHOD(SettingUI, OnClickBtnShake);
QX_REGISTER_UI_METHOD(SettingUI, OnClickClearAllData);
QX_REGISTER_UI_METHOD(SettingUI, OnClickUA);
QX_REGISTER_UI_METHOD(SettingUI, OnClickPP);
QX_REGISTER_UI_METHOD(SettingUI, OnClickClose);

namespace {

// A reference that yields no object is skipped, so a panel without this mark still runs.
void Show(const Ref<Object>& target, bool shown) {
  if (Object* found = target.Get()) found->SetActive(shown);
}

void SetText(const Ref<Text>& target, std::string value) {
  if (Text* text = target.Get()) text->text = std::move(value);
}

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void ApplyVoiceSetting(bool enableVoice) { AudioListener::SetPause(!enableVoice); }

Status EraseAllData(SettingsStore& store) {
  store.DeleteAll();
  // Set whether or not the commit below succeeds; the returned status only reports the write.
  GameUIMenus::savesSuspended = true;
  return store.Save();
}

void OpenLink(std::string_view url) {
  if (url.empty()) return;
  // Only the configured addresses open; anything else is refused by the opener and the button does
  // nothing, as the player sees no failures here.
  (void)PlatformServices::Current().urls().Open(url);
}

void SettingUI::Start() {
  SetText(TextTitle, GameConst::TextSetting());
  SetText(TextVibrate, GameConst::TextVibrate());
  SetText(TextMusic, GameConst::TextSound());
  SetText(TextClearData, GameConst::TextClearData());
  SetText(TextUserAgreement, GameConst::TextUserAgreement());
  SetText(TextPrivacy, GameConst::TextPrivacy());
  // Marks and sound come from the player data, so without a GameUI both stay as they were.
  if (GameUI* ui = GameUI::Instance) {
    ShowMarks(*ui);
    ApplyVoiceSetting(ui->EnableVoice);
  }
}

void SettingUI::ShowMarks(const PlayerData& data) {
  // The images mark a setting that is off, hence the negation: EnableShake false shows
  // ImgDisableShake.
  Show(ImgDisableShake, !data.EnableShake);
  Show(ImgDisableVoice, !data.EnableVoice);
}

void SettingUI::OnClickBtnVoice() {
  GameUI* ui = GameUI::Instance;
  if (!ui) return;
  // Flipped before SetPlayerData, which takes no argument and so has to find the new value already
  // in the object.
  ui->EnableVoice = !ui->EnableVoice;
  ui->SetPlayerData();
  ApplyVoiceSetting(ui->EnableVoice);
  ShowMarks(*ui);
  GameUtils::LogEvent(GameConst::StatVoiceState, {"enableState", TrueOrFalse(ui->EnableVoice)});
}

void SettingUI::OnClickBtnShake() {
  GameUI* ui = GameUI::Instance;
  if (!ui) return;
  ui->EnableShake = !ui->EnableShake;
  ui->SetPlayerData();
  ShowMarks(*ui);
  GameUtils::LogEvent(GameConst::StatShakeState, {"enableShake", TrueOrFalse(ui->EnableShake)});
}

void SettingUI::OnClickClearAllData() {
  SettingsStore* store = SettingsStore::Current();
  if (!store) return;
  // A failed commit stays queued in the store and is written by its next save; saves of the old data
  // are held back either way, so the erasure wins.
  (void)EraseAllData(*store);
  // The game starts as on a first start: sound on again.
  ApplyVoiceSetting(true);
  // Requested last, so the scene that loads starts from the erased store and the suspended saves.
  if (Engine* engine = Engine::Current()) engine->RequestSceneLoad(engine->currentSceneName());
}

void SettingUI::OnClickUA() { OpenLink(GameConst::UserAgreementUrl); }

void SettingUI::OnClickPP() { OpenLink(GameConst::PrivacyDocUrl); }

// Only deactivates the object; the panel keeps its state and can be shown again.
void SettingUI::OnClickClose() { object().SetActive(false); }

}  // namespace qx

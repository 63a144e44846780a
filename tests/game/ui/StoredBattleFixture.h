#pragma once
// The shipped battle scene with a settings store in a temporary folder, so a test can restart the game
// as a player would and find what was saved.

#include <memory>

#include <gtest/gtest.h>

#include "engine/platform/SettingsStore.h"
#include "tests/game/ui/ShippedBattleFixture.h"
#include "tests/support/TempFolder.h"

namespace qx::test {

class StoredBattleFixture : public ShippedBattleFixture {
 protected:
  void SetUp() override {
    OpenStore();
    ShippedBattleFixture::SetUp();
  }
  void TearDown() override {
    ShippedBattleFixture::TearDown();
    SettingsStore::SetCurrent(nullptr);
  }

  void OpenStore() {
    auto opened = SettingsStore::Open(folder_.path() / "settings.sqlite");
    ASSERT_TRUE(opened) << opened.error();
    store_ = std::move(opened.value());
    SettingsStore::SetCurrent(store_.get());
  }

  // As a new start of the game: the scene loaded again from the store.
  void Restart() {
    ASSERT_TRUE(engine().LoadScene("Main")) << engine().lastLoadError();
    StepFrames(1);
  }

  TempFolder folder_;
  std::unique_ptr<SettingsStore> store_;
};

}  // namespace qx::test

/*
 * Draws the sector table's slices with a given amount and steps their lamps each frame, leaving
 * the drawing itself to WheelFace; a failed table leaves it without slices.
 */
#include "game/ui/rewards/SpinWheelSimple.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace qx {

QX_REGISTER_COMPONENT(SpinWheelSimple) { type.Field("chunksParent", &SpinWheelSimple::chunksParent); }

namespace {
int DrawInt(int minInclusive, int maxExclusive) { return Random::Range(minInclusive, maxExclusive); }
}  // namespace

SpinWheelSimple::SpinWheelSimple() : face_(&DrawInt) {}

void SpinWheelSimple::Awake() {
  const auto& table = SpinWheelSetup::Instance();
  face_.Setup(chunksParent.Get(), table ? static_cast<int>(table->rewarItem.size()) : 0);
  if (table) face_.ShowRows(table.value(), amount_);
}

// Works before or after Awake: amount_ is kept for Awake to draw, and slices already collected are
// redrawn at once.
void SpinWheelSimple::Init(int amount) {
  amount_ = amount;
  if (const auto& table = SpinWheelSetup::Instance()) face_.ShowRows(table.value(), amount_);
}

void SpinWheelSimple::OnEnable() { WheelAnimation(true); }

void SpinWheelSimple::Update() { face_.Update(Time::deltaTime()); }

}  // namespace qx

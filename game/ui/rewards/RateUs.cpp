/*
 * Joins the market scheme and the application id into one store address.
 */
#include "game/ui/rewards/RateUs.h"

namespace qx {
namespace {
constexpr const char* kApplicationId = "com.melvar.qx";
}  // namespace

std::string StoreLink() { return std::string("market://details?id=") + kApplicationId; }

}  // namespace qx

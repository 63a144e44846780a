#pragma once

namespace qx::detail {

// Frame times are floats: fifty frames of 0.02 s add up to a hair under one second. Whatever should end
// after a whole number of frames (a tween, a clip, a fade) is taken as ended this close to its end.
inline constexpr float kFrameTimeSlack = 1e-5f;

}  // namespace qx::detail

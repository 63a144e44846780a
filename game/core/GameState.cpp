/*
 * Gives each game state its fixed name, with "Ready" for a number that matches no state.
 */
#include "game/core/GameState.h"

namespace qx {

const char* ToString(GameState state) {
  switch (state) {
    case GameState::Ready:
      return "Ready";
    case GameState::Playing:
      return "Playing";
    case GameState::LevelUp:
      return "LevelUp";
    case GameState::Win:
      return "Win";
    case GameState::Dying:
      return "Dying";
    case GameState::Lost:
      return "Lost";
  }
  return "Ready";
}

}  // namespace qx

#include "game/core/Language.h"

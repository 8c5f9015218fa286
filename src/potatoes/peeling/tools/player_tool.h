// The tools a player may carry while walking; only the hand and the bucket are ever chosen.
#pragma once

#include "engine/scene/authored.h"

#include <cstdint>

enum class PlayerTool : int32_t { Hand = 0, Vacuum = 1, Bucket = 2, Flamethrower = 4, Mop = 5 };

ENUM_NAMES(PlayerTool, Hand, Vacuum, Bucket, Flamethrower, Mop)

#include "economy/resources/RewardSO.h"

#include "engine/data/Reflect.h"
#include "engine/ui/Sprite.h"

ENGINE_REGISTER(RewardSO)

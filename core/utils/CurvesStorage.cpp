/*
 * Registers the curve asset type and exposes its PingPong curve to reflection.
 */
#include "core/utils/CurvesStorage.h"

#include "engine/data/Reflect.h"
#include "engine/render/FieldCodecs.h"

ENGINE_REGISTER(CurvesStorage)

void CurvesStorage::Reflect(engine::Reflector<CurvesStorage>& r) { r.Field("PingPong", &CurvesStorage::PingPong); }

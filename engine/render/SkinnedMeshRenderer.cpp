/*
 * Registers the type with the engine; its behaviour lives in the header.
 */
#include "engine/render/SkinnedMeshRenderer.h"

ENGINE_REGISTER(engine::SkinnedMeshRenderer)

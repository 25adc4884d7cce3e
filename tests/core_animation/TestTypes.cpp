/*
 * Registers RecordingHandler, so that test templates can name it by type.
 */
#include "AnimatorUtilsFixture.h"

ENGINE_REGISTER(RecordingHandler)

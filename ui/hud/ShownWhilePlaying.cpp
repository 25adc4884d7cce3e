/*
 * Switches a HUD object on or off in LateUpdate to match the level found above it; IsPlaying is
 * static so other HUD code can apply the same test.
 */
#include "ui/hud/ShownWhilePlaying.h"

#include "levels/lifecycle/CommonLevel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER(ShownWhilePlaying)

void ShownWhilePlaying::Reflect(engine::Reflector<ShownWhilePlaying>& r) { r.Field("_target", &ShownWhilePlaying::_target); }

bool ShownWhilePlaying::IsPlaying(const CommonLevel* level) {
    // A null level counts as not playing, so callers need no check of their own.
    return level && level->CurrentState() == CommonLevelState::Started && !level->IsLevelFinished();
}

void ShownWhilePlaying::LateUpdate() {
    engine::SceneObject* target = _target;
    if (!target && GetTransform()->GetChildCount() > 0) target = GetTransform()->GetChild(0)->GetSceneObject();
    if (!target) return;
    bool show = IsPlaying(GetComponentInParent<CommonLevel>());
    if (target->IsActiveSelf() != show) target->SetActive(show);
}

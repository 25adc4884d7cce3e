#pragma once
// Welds this body to the connected body (or the world) in the relative pose
// they have when the joint is enabled: a weapon in a hand. Adding one at run
// time keeps the current relative pose:
//   auto* weld = knife->AddComponent<FixedJoint>();
//   weld->SetConnectedBody(forearm);
#include "engine/physics/Joint.h"

namespace engine {

class FixedJoint : public Joint {
    ENGINE_TYPE(FixedJoint, Joint)
protected:
    void FillParams(bullet::JointConstraintParams& params) const override;
};

} // namespace engine

#pragma once
// The geometry of a duel shot: which side of the duel line the camera looks
// from, and how far it must pull back so both fighters stay inside a safe
// frame of the screen at the screen's aspect ratio. Pure functions of
// positions and the camera's pose; the follow point (CameraTargetController)
// feeds them every frame.
//
//   float yaw = DuelFraming::SideYaw(player, enemy, currentYaw);
//   float back = DuelFraming::PullBackToFit(cameraPosition, cameraRotation, 50, 16.0f / 9, safe, points);
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

struct DuelFraming {
    /// Yaw (degrees about world up) of a view whose screen-right runs from
    /// the player to the enemy, so the player stands on the left. Fighters
    /// closer than `minSpread` metres (a clinch, one over the other) give no
    /// reliable line: `currentYaw` is kept.
    static float SideYaw(const glm::vec3& player, const glm::vec3& enemy, float currentYaw, float minSpread = 0.6f);

    /// Metres the camera must move back along its forward (negative: it may
    /// come closer) so every point projects inside `safe` (viewport
    /// rectangle x0, y0, x1, y1 in 0..1, containing the centre). Perspective
    /// projection with vertical field of view `verticalFov` degrees and
    /// `aspect` = width / height. No points: 0.
    static float PullBackToFit(const glm::vec3& cameraPosition, const glm::quat& cameraRotation, float verticalFov,
                               float aspect, const glm::vec4& safe, const std::vector<glm::vec3>& points);

    /// The top of a fighter's head and its lowest point for its ragdoll root:
    /// the soles of a standing fighter, the floor under a fallen one (its
    /// soles cannot be lower), a little under the root once it is off the
    /// floor's edge and falling. `scale` is the fighter's size against the
    /// standard one (a boss: 1.25), whose measures are below.
    static glm::vec3 Top(const glm::vec3& root, float scale = 1);
    static glm::vec3 Bottom(const glm::vec3& root, float scale = 1);

    /// The points of a fighter the shot keeps in view: Top and Bottom, a
    /// shoulder's width either side along the view's `right`. Appended to `out`.
    static void AddFighterPoints(const glm::vec3& root, const glm::vec3& right, std::vector<glm::vec3>& out, float scale = 1);

    /// Eases an angle (degrees) towards a target the short way round, by
    /// the share `rate` x dt of the remaining turn (clamped to 1).
    static float EaseAngle(float current, float target, float rate, float dt);

    /// Where `world` lands on a screen of that aspect for a camera at that
    /// pose (viewport 0..1, z the depth in front of the camera, metres).
    static glm::vec3 Project(const glm::vec3& cameraPosition, const glm::quat& cameraRotation, float verticalFov,
                             float aspect, const glm::vec3& world);

    /// Metres from a ragdoll root (the torso, 1.3 m up when standing) up to
    /// the top of the head, and down to the soles, with a little air.
    static constexpr float kHeadAbove = 0.65f;
    static constexpr float kFeetBelow = 1.35f;
    /// Metres either side of the root (shoulders, a swinging arm).
    static constexpr float kHalfWidth = 0.35f;
};

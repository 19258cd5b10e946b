#pragma once

#include "engine/drawing/Animator.h"
#include "engine/physics/RigidBody.h"
#include "game/SingleInstance.h"

namespace game {

/// The gnome, made anew for each run. It is placed directly while it rests, rises, turns and sinks; only its
/// fall is left to physics, and only then does it touch anything.
class PlayerEngine : public SingleInstance<PlayerEngine> {
public:
    enum class PlayerState {
        /// Turning face down at the top.
        None,
        Frozen,
        OnSlingshot,
        LaunchedUp,
        Falling,
        /// Out of smashes, and sinking away until the game over.
        DoneSmash,
    };

    /// Where it waits on the slingshot, and how far to the right of the pouch it stays.
    static inline const Vec3 restPosition{0.5F, -2, 0};
    static constexpr float pouchOffset = 0.5F;
    /// Its rotation with the hat up and with the hat down, and the size of its local scale.
    static constexpr float faceUp = -90;
    static constexpr float faceDown = 90;
    static constexpr float scaleMagnitude = 0.15F;

    Ref<engine::Animator> anim;
    Template smashPS;
    Ref<SceneObject> rainBowPS;
    Template distanceText;

    PlayerState currentState = PlayerState::Frozen;
    int remainingSmashes = 0;

    Task FaceDownAndFall();

    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnOverlap(SceneObject& other) override;

private:
    static constexpr float gnomeSpeed = 7;

    void Player_State_Handling();
    void HandleFrozenState();
    void HandleOnSlingShotState();
    void HandleLaunchedUpState();
    void HandleFallingState();
    void HandleDoneSmashState();
    void MoveTowards(Vec2 target, float speed);
    void CalculateItemValue_ArguementIsGold(bool isGolden, Vec2 distanceTextSpawnPos);
    void GameOverInOne();

    /// The gnome has no parent, so its local position is its world position.
    Vec3& Position() const { return Object().transform.position; }

    Ref<engine::RigidBody> rb;
    Ref<engine::Collider> col;
    /// Steering, in screen pixels: how far the pointer is ahead of an anchor that trails it.
    float offset = 0;
    float makeShiftPos = 0;
    bool userInputActive = false;
    /// The state was `Falling` at the end of the last frame's handling.
    bool fixedFallingStateActive = false;
};

}  // namespace game

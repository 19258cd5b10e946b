/*
 * Takes the gnome through a run as a state machine. Each frame handles the current state, then
 * notes whether the gnome is falling and sets the collider to match; physics steps use that note
 * to set the velocity, while overlaps pay for items or freeze the gnome. SlingShot switches it
 * from OnSlingshot to LaunchedUp, and the turning task ends None with Falling. The fall ends at
 * the bottom, at an obstacle or with the last smash.
 */
#include "game/play/PlayerEngine.h"

#include <spdlog/spdlog.h>

#include "engine/core/World.h"
#include "engine/drawing/Text.h"
#include "game/Saturating.h"
#include "game/play/CameraFollowPlayer.h"
#include "game/play/LevelManager.h"
#include "game/play/PointSystem.h"
#include "game/play/SlingShot.h"
#include "game/play/Tags.h"
#include "game/save/CloudSaveSystem.h"
#include "game/screens/GameManager.h"
#include "game/screens/TextManager.h"
#include "game/sound/AudioManager.h"

namespace game {
namespace {

constexpr float pouchFollowSpeed = 10;
constexpr float riseSpeedFactor = 5;
/// The flight tops out this far above the height level.
constexpr int headroom = 18;
/// The rise is shown up to here and the rest is skipped, so a high flight is no longer a wait than a low one.
constexpr float visibleRise = 40;
constexpr float turnSeconds = 0.5F;
constexpr float anchorCatchUpRate = 10;
/// Pixels of steering offset for each unit a second of sideways speed.
constexpr float steeringDivisor = 15;
constexpr float bottom = 5;
constexpr float sinkSpeed = 10;
constexpr float sinkDepth = 30;
constexpr int rareFactor = 5;

/// 30 coins, and 10 more for every full 100 units of height.
int ItemValueAt(float y) {
    // The integer division cuts the sum to a multiple of ten: at y 250 it is 25 + 30 = 55, which
    // pays 50, and at y 99 it is 9 + 30 = 39, which pays 30.
    return SaturatingAdd(SaturatingCast(std::floor(y / 10)), 30) / 10 * 10;
}

}  // namespace

void PlayerEngine::OnEnable() {
    rb = Object().Get<engine::RigidBody>();
    col = Object().Get<engine::Collider>();
    remainingSmashes = CloudSaveSystem::Record().SmashLevel;
}

void PlayerEngine::OnFrame() {
    Player_State_Handling();
    // Set after the handling, so that during HandleFallingState it still holds last frame's
    // answer. That is how the first frame of a fall is recognised.
    fixedFallingStateActive = currentState == PlayerState::Falling;
    col->SetEnabled(fixedFallingStateActive);
}

void PlayerEngine::Player_State_Handling() {
    switch (currentState) {
        case PlayerState::Frozen:
            return HandleFrozenState();
        case PlayerState::OnSlingshot:
            return HandleOnSlingShotState();
        case PlayerState::LaunchedUp:
            return HandleLaunchedUpState();
        case PlayerState::Falling:
            return HandleFallingState();
        case PlayerState::DoneSmash:
            return HandleDoneSmashState();
        case PlayerState::None:
            return;
    }
}

void PlayerEngine::HandleFrozenState() {
    rb->velocity = Vec2(0);
    CameraFollowPlayer::Instance()->FollowPlayer(false);
}

void PlayerEngine::HandleOnSlingShotState() {
    CameraFollowPlayer::Instance()->FollowPlayer(false);
    if (GetWorld().pointer.IsHeld()) {
        MoveTowards(Vec2(SlingShot::currentPos) + Vec2(pouchOffset, 0), pouchFollowSpeed);
    }
}

void PlayerEngine::HandleLaunchedUpState() {
    CameraFollowPlayer::Instance()->FollowPlayer(true);
    rainBowPS->SetActive(true);
    const auto top = static_cast<float>(SaturatingAdd(CloudSaveSystem::Record().HeightLevel, headroom));
    MoveTowards({Position().x, top}, gnomeSpeed * riseSpeedFactor);
    // At height level 50 top is 68, so the gnome climbs to 40 and is then put at 68. At level 10
    // top is 28, below the visible limit, and it climbs the whole way.
    if (Position().y < std::min(visibleRise, top)) return;

    Position().y = top;
    StartTask(FaceDownAndFall());
    rainBowPS->SetActive(false);
    // None has no work of its own, so the turning task alone moves the gnome from here. The task
    // waits at least one frame before it sets Falling, so this line cannot overwrite that.
    currentState = PlayerState::None;
}

Task PlayerEngine::FaceDownAndFall() {
    engine::Transform& transform = Object().transform;
    const float startRotation = transform.rotation;
    const Vec3 start = transform.position;
    for (float flipTimer = 0; flipTimer < turnSeconds;) {
        flipTimer += GetClock().Delta();
        // The smoothstep stays at 1 once the timer passes the half second, so a long frame cannot
        // turn the gnome too far. The same progress brings it sideways to the centre line.
        const float progress = glm::smoothstep(0.0F, turnSeconds, flipTimer);
        transform.rotation = engine::LerpRotation(startRotation, faceDown, progress);
        transform.position = Vec3(glm::mix(start.x, 0.0F, progress), start.y, 0);
        co_await NextFrame();
    }
    transform.rotation = faceDown;
    transform.position = Vec3(0, start.y, 0);
    currentState = PlayerState::Falling;
}

void PlayerEngine::HandleFallingState() {
    CameraFollowPlayer::Instance()->FollowPlayer(true);
    const engine::Pointer& pointer = GetWorld().pointer;
    const float pointerX = pointer.Position().x;
    // A pointer that is already down as the fall begins or resumes counts as a new press, or all that it
    // moved in the meantime would throw the gnome aside.
    const bool wasUnderWay = fixedFallingStateActive && GetClock().Delta() > 0;
    if (pointer.WasPressedThisFrame() || !wasUnderWay) makeShiftPos = pointerX;

    userInputActive = pointer.IsHeld();
    if (userInputActive) {
        offset = pointerX - makeShiftPos;
        // The anchor closes part of the gap each frame, so steering fades when the pointer stops.
        // With frames of 0.02 seconds it covers a fifth: an offset of 30 pixels becomes 24, then
        // 19.2. The clamp stops a frame longer than 0.1 seconds from carrying the anchor past the
        // pointer.
        makeShiftPos += offset * glm::clamp(GetClock().Delta() * anchorCatchUpRate, 0.0F, 1.0F);
    }
    if (Position().y <= bottom) GameManager::Instance()->GameOver();
}

void PlayerEngine::HandleDoneSmashState() {
    CameraFollowPlayer::Instance()->FollowPlayer(false);
    rb->velocity = Vec2(0);
    // The target is taken anew from the current position each frame, so it is never reached and
    // the gnome sinks at a steady speed.
    MoveTowards({Position().x, Position().y - sinkDepth}, sinkSpeed);
}

void PlayerEngine::MoveTowards(Vec2 target, float speed) {
    Position() = engine::MoveTowards(Vec3(Vec2(Position()), 0), Vec3(target, 0), speed * GetClock().Delta());
}

void PlayerEngine::OnPhysicsStep() {
    TextManager::Instance()->RefreshDuringHeightUI(Position().y - LevelManager::lowestRow);
    if (!fixedFallingStateActive) return;

    // An offset of 30 pixels steers at 2 units a second. Without a held pointer the gnome falls
    // straight down, whatever offset was left over.
    rb->velocity = {userInputActive ? offset / steeringDivisor : 0, -gnomeSpeed};
    if (rb->velocity.x == 0) return;  // It keeps facing the way it last went.
    // The gnome is turned by 90 degrees while it falls, so its local y axis lies across the screen
    // and flipping the y scale mirrors it left to right.
    Object().transform.scale = {scaleMagnitude, rb->velocity.x < 0 ? scaleMagnitude : -scaleMagnitude, 0};
}

void PlayerEngine::OnOverlap(SceneObject& other) {
    // The collider follows the state only once a frame, so it can outlast the fall by a step or two.
    if (currentState != PlayerState::Falling) return;

    if (other.tag == tags::normalItem || other.tag == tags::rareItem) {
        CalculateItemValue_ArguementIsGold(other.tag == tags::rareItem, Vec2(other.Position()));
        other.Destroy();
    } else if (other.tag == tags::obstacle) {
        // The new state takes effect at once: further overlaps before the next frame fail the test
        // above, so one hit is not handled twice.
        currentState = PlayerState::Frozen;
        GameManager::Instance()->CheckReviveAD();
        other.Destroy();
    }
}

void PlayerEngine::CalculateItemValue_ArguementIsGold(bool isGolden, Vec2 distanceTextSpawnPos) {
    anim->SetTrigger("isSmashing");
    // The gnome's own height sets the price, while the number appears where the item was. At y 250
    // a normal item pays 50 and a rare one 250.
    const int value = SaturatingMultiply(ItemValueAt(Position().y), isGolden ? rareFactor : 1);
    const SceneObject& number = GetWorld().Instantiate(distanceText, Vec3(distanceTextSpawnPos, 0));
    number.Get<engine::Text>()->SetText(std::to_string(value));
    PointSystem::Instance()->Item_Collected_Calculate_During_Points(value);

    remainingSmashes = SaturatingAdd(remainingSmashes, -1);
    TextManager::Instance()->RefreshGameplay();
    if (remainingSmashes <= 0) {
        // Leaving Falling here stops later overlaps from paying, even before the collider is
        // turned off. The gnome sinks for the second until the game over.
        currentState = PlayerState::DoneSmash;
        Invoke([this] { GameOverInOne(); }, 1);
    }

    const AudioManager& audio = *AudioManager::Instance();
    audio.smash->PlayOnce(audio.smashClip);
    audio.collect->PlayOnce(audio.collectClip);
    GetWorld().Instantiate(smashPS, Position());
}

void PlayerEngine::GameOverInOne() {
    spdlog::info("CALLED");
    GameManager::Instance()->GameOver();
}

}  // namespace game

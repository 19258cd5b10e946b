#pragma once

#include "game/SingleInstance.h"

namespace game {

/// Keeps the camera on the column's centre line, a little below the gnome, so that the player sees what
/// comes.
class CameraFollowPlayer : public SingleInstance<CameraFollowPlayer> {
public:
    /// Where the camera stands while the gnome is on the slingshot.
    static inline const Vec3 startPosition{0, -2, -20};

    void FollowPlayer(bool status) { follow = status; }

    void OnLateFrame() override;

private:
    bool follow = false;
};

}  // namespace game

#pragma once

#include "game/play/PlayerEngine.h"

namespace scene {

/// Poses the drawn figure, a child of the gnome, to suit what the gnome is doing.
class GnomeLook : public engine::Component {
public:
    /// The drawings stand upright, while the gnome's own hat points along its -x.
    static constexpr float uprightRotation = 90;

    GnomeLook(const game::PlayerEngine& gnome, const engine::RigidBody& body) : gnome(gnome), body(body) {}

    void OnEnable() override { CentreOnColumn(); }
    void OnLateFrame() override;

private:
    void CentreOnColumn();
    void LeanIntoSteering();

    const game::PlayerEngine& gnome;
    const engine::RigidBody& body;
    float lean = 0;
};

}  // namespace scene

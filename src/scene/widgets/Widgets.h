#pragma once

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/drawing/Image.h"
#include "scene/Theme.h"

// The pieces that screens are made of. Positions are canvas pixels from the parent's centre, y up.
namespace scene {

using engine::SceneObject;
using engine::Vec2;

/// The banner takes the top of every screen; this is the row of controls just below it.
inline constexpr float topRowY = 735;

SceneObject& AddPicture(SceneObject& parent, const std::string& sprite, Vec2 position, Vec2 size);
SceneObject& AddFrame(SceneObject& parent, theme::Frame frame, Vec2 position, Vec2 size);
/// One line, which shrinks if it is wider than `width`.
engine::Text& AddLabel(SceneObject& parent, std::string text, Vec2 position, theme::TextStyle style,
                       float width);
/// As many lines as it takes to stay within `width`.
engine::Text& AddParagraph(SceneObject& parent, std::string text, Vec2 position, theme::TextStyle style,
                           float width);

struct ButtonSpec {
    /// Tests and autoplay find the button by this.
    std::string name;
    theme::Frame frame;
    Vec2 position;
    Vec2 size{680, 150};
    /// Either may be empty.
    std::string icon;
    std::string label;
    theme::TextStyle labelStyle = theme::label;
};

SceneObject& AddButton(SceneObject& parent, const ButtonSpec& spec, std::function<void()> onClick);
/// A square button with an icon alone.
SceneObject& AddIconButton(SceneObject& parent, std::string name, theme::Frame frame, std::string icon,
                           Vec2 position, std::function<void()> onClick);
/// The label that `AddButton` gave it.
engine::Text& LabelOf(SceneObject& button);
/// A gentle pulse, for the one button of a screen that the eye should go to.
SceneObject& Beckon(SceneObject& button);

/// An inactive screen with its own raycaster, through which presses pass where it shows nothing.
SceneObject& AddScreen(SceneObject& canvas, std::string name);
/// An inactive screen that blocks all that is under it.
SceneObject& AddBlockingScreen(SceneObject& canvas, std::string name);
/// A blocking screen with the sky and the garden behind it.
SceneObject& AddGardenScreen(SceneObject& canvas, std::string name);
/// A blocking screen that darkens what is under it.
SceneObject& AddShadedScreen(SceneObject& canvas, std::string name);

/// A panel with a title ribbon, which pops in whenever it is shown.
SceneObject& AddDialog(SceneObject& screen, std::string title, float y, float height, float width = 920);
SceneObject& AddRibbon(SceneObject& dialog, std::string title);
/// A large drawing that floats gently in front of a slow sunburst.
engine::Image& AddShowpiece(SceneObject& parent, const std::string& sprite, Vec2 position, float size,
                            theme::Color raysColor = theme::gold);
/// A well with a coin at its left, and the number to go beside it.
engine::Text& AddCoinWell(SceneObject& parent, Vec2 position);

}  // namespace scene

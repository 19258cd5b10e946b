/*
 * Assembles screens out of scene objects, each helper adding a child to its parent and giving back
 * the part that callers go on to use. The simple pieces feed the larger ones: a frame is a picture
 * with a border, a dialog is a frame with a ribbon, and garden and shaded screens are blocking
 * screens with a backdrop. Screens come out inactive, for their owner to switch on. The order of a
 * button's children matters, since other code finds its icon and label by position.
 */
#include "scene/widgets/Widgets.h"

#include "engine/drawing/Gradient.h"
#include "engine/drawing/Screen.h"
#include "engine/input/Raycaster.h"
#include "game/screens/SmartUIAnimation.h"
#include "scene/looks/IdleMotion.h"
#include "scene/looks/PopIn.h"

namespace scene {
namespace {

/// A button's face lies this far above its centre, because of its lower lip.
constexpr float buttonFaceLift = 7;
// Kept free between a side edge of the button and whatever lies next to it, icon or label.
constexpr float buttonPadding = 34;
constexpr float buttonIconSize = 84;
// A button of exactly this width already counts as wide.
constexpr float wideButton = 500;

/// The icon sits at the left. The label is centred on a wide button, and makes way for the icon on a narrow
/// one.
void AddButtonFace(SceneObject& button, const ButtonSpec& spec) {
    // At 680 wide with an icon, the icon is centred at (84 - 680) / 2 + 34 = -264 and ends at
    // -222, and the centred label gets 680 - 2 * 118 = 444, so it starts right there. At 400 wide
    // the icon ends at -82, and the label moves right by 42 and gets 248, which spans -82 to 166
    // and leaves the padding of 34 at the right.
    const float iconRoom = spec.icon.empty() ? 0 : buttonIconSize;
    const float iconX = spec.label.empty() ? 0 : (iconRoom - spec.size.x) / 2 + buttonPadding;
    if (!spec.icon.empty()) {
        // The icon has to be added before the label, since the mute button takes the front child
        // for its icon and LabelOf takes the last child for the label.
        AddPicture(button, spec.icon, {iconX, buttonFaceLift}, Vec2(buttonIconSize)).name = "Icon";
    }
    if (spec.label.empty()) return;
    const float shift = spec.size.x < wideButton ? iconRoom / 2 : 0;
    AddLabel(button, spec.label, {shift, buttonFaceLift}, spec.labelStyle,
             spec.size.x - 2 * (buttonPadding + iconRoom - shift));
}

void AddDriftingCloud(SceneObject& parent, const char* sprite, Vec2 position, Vec2 size, float period) {
    SceneObject& cloud = parent.AddChild(sprite, position);
    cloud.Add<IdleMotion>(IdleMotion::Settings{.drift = {30, 0}, .period = period});
    cloud.Add<engine::Image>(sprite, size);
}

}  // namespace

SceneObject& AddPicture(SceneObject& parent, const std::string& sprite, Vec2 position, Vec2 size) {
    // The child is named after its sprite, so two pictures of one sprite under the same parent
    // share a name.
    return parent.AddChild(sprite, position).Add<engine::Image>(sprite, size).Object();
}

SceneObject& AddFrame(SceneObject& parent, theme::Frame frame, Vec2 position, Vec2 size) {
    SceneObject& object = AddPicture(parent, frame.sprite, position, size);
    object.Get<engine::Image>()->border = frame.border;
    return object;
}

engine::Text& AddLabel(SceneObject& parent, std::string text, Vec2 position, theme::TextStyle style,
                       float width) {
    // The style came by value, so this leaves the shared theme style as it was.
    style.fitWidth = width;
    return parent.AddChild("Label", position).Add<engine::Text>(std::move(text), style);
}

engine::Text& AddParagraph(SceneObject& parent, std::string text, Vec2 position, theme::TextStyle style,
                           float width) {
    style.wrapWidth = width;
    return parent.AddChild("Paragraph", position).Add<engine::Text>(std::move(text), style);
}

SceneObject& AddButton(SceneObject& parent, const ButtonSpec& spec, std::function<void()> onClick) {
    SceneObject& object = parent.AddChild(spec.name, spec.position);
    auto& button = object.Add<engine::Button>(std::move(onClick));
    button.colors = theme::buttonTints;
    button.highlightedScale = theme::highlightedButtonScale;
    button.pressedScale = theme::pressedButtonScale;

    auto& image = object.Add<engine::Image>(spec.frame.sprite, spec.size);
    image.border = spec.frame.border;
    // The background image is what catches the presses for the button.
    image.takesPresses = true;
    AddButtonFace(object, spec);
    return object;
}

SceneObject& AddIconButton(SceneObject& parent, std::string name, theme::Frame frame, std::string icon,
                           Vec2 position, std::function<void()> onClick) {
    // The label is left out and so stays empty, which makes AddButtonFace centre the icon.
    return AddButton(parent, {std::move(name), frame, position, {136, 136}, std::move(icon)},
                     std::move(onClick));
}

// Works only for a button that was given a label and has had no child added since, as it takes the
// last child.
engine::Text& LabelOf(SceneObject& button) {
    return *button.Children().back()->Get<engine::Text>();
}

SceneObject& Beckon(SceneObject& button) {
    auto& pulse = button.Add<game::SmartUIAnimation>();
    // The pulse starts from the normal size and only grows: a button 680 wide swells to 714.
    pulse.minimumScale = 1;
    pulse.maximumScale = 1.05F;
    pulse.animationDuration = 0.6F;
    return button;
}

SceneObject& AddScreen(SceneObject& canvas, std::string name) {
    SceneObject& screen = canvas.AddChild(std::move(name));
    screen.SetActive(false);
    screen.Add<engine::Raycaster>();
    return screen;
}

SceneObject& AddBlockingScreen(SceneObject& canvas, std::string name) {
    SceneObject& screen = AddScreen(canvas, std::move(name));
    // Larger than the screen, since a press can also land on the letterbox.
    screen.Add<engine::Image>("", engine::screen::size * 100.0F).takesPresses = true;
    return screen;
}

SceneObject& AddGardenScreen(SceneObject& canvas, std::string name) {
    SceneObject& screen = AddBlockingScreen(canvas, std::move(name));
    screen.Add<engine::Gradient>(engine::screen::size, theme::midSky, theme::lowSky);
    // The periods 19, 13 and 23 share no factor, so the three clouds fall back into step only
    // after 19 * 13 * 23 = 5681.
    AddDriftingCloud(screen, "cloud_1", {-370, 420}, {520, 260}, 19);
    AddDriftingCloud(screen, "cloud_2", {390, 640}, {420, 220}, 13);
    AddDriftingCloud(screen, "cloud_3", {330, -150}, {620, 240}, 23);
    AddPicture(screen, "garden", {0, -580}, {1080, 760});
    return screen;
}

SceneObject& AddShadedScreen(SceneObject& canvas, std::string name) {
    SceneObject& screen = AddBlockingScreen(canvas, std::move(name));
    screen.Add<engine::Gradient>(engine::screen::size, theme::shade, theme::shade);
    return screen;
}

SceneObject& AddDialog(SceneObject& screen, std::string title, float y, float height, float width) {
    SceneObject& dialog = AddFrame(screen, theme::panel, {0, y}, {width, height});
    dialog.Add<PopIn>();
    // Needs the frame's image, whose height places the ribbon. As a child of the dialog it pops in
    // along with it.
    AddRibbon(dialog, std::move(title));
    return dialog;
}

SceneObject& AddRibbon(SceneObject& dialog, std::string title) {
    SceneObject& ribbon =
        AddPicture(dialog, "ribbon", {0, dialog.Get<engine::Image>()->size.y / 2 - 28}, {820, 190});
    AddLabel(ribbon, std::move(title), {0, 13}, theme::title, 570);
    return ribbon;
}

engine::Image& AddShowpiece(SceneObject& parent, const std::string& sprite, Vec2 position, float size,
                            theme::Color raysColor) {
    // The rays and the picture are siblings, since a picture inside the rays would spin with them.
    SceneObject& rays = parent.AddChild("Rays", position);
    rays.Add<IdleMotion>(IdleMotion::Settings{.spin = 10});
    rays.Add<engine::Image>("rays", Vec2(size * 1.35F)).color = raysColor;

    SceneObject& picture = parent.AddChild(sprite, position);
    picture.Add<IdleMotion>(IdleMotion::Settings{.drift = {0, 7}, .period = 2.6F});
    return picture.Add<engine::Image>(sprite, Vec2(size));
}

engine::Text& AddCoinWell(SceneObject& parent, Vec2 position) {
    SceneObject& well = AddFrame(parent, theme::inset, position, {680, 160});
    AddPicture(well, "coin", {-255, 0}, Vec2(112));
    // The coin ends at -199 and the label's room starts at 40 - 220 = -180, so even the longest
    // number keeps clear of the coin.
    return AddLabel(well, "", {40, 0}, theme::display, 440);
}

}  // namespace scene

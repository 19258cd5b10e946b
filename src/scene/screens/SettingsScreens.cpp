/*
 * Builds the settings dialog of the main menu and the pause dialog of a run out of the same kind
 * of rows. Both have a mute button that takes its looks from the audio manager's state, so a
 * change made through one shows on the other as well. The screens start inactive and go to the
 * game manager, the mute buttons go to the audio manager, and the other buttons call the game or
 * the consent service.
 */
#include "scene/looks/Binding.h"
#include "scene/screens/Screens.h"

namespace scene {
namespace {

SceneObject& AddRow(SceneObject& dialog, const char* name, float y, const char* icon, const char* label,
                    std::function<void()> onClick) {
    return AddButton(
        dialog, {.name = name, .frame = theme::blueButton, .position = {0, y}, .icon = icon, .label = label},
        std::move(onClick));
}

/// Its icon and label change too, since a hovering mouse hides the grey of a muted button.
engine::Ref<engine::Button> AddMuteButton(SceneObject& dialog, float y, game::AudioManager& audio) {
    SceneObject& button =
        AddRow(dialog, "Mute", y, "icon_sound_on", "Sound on", [&audio] { audio.MuteToggle(); });
    // The icon is the front child because AddButton adds it before the label. Both belong to the
    // button that owns this binding, so they last as long as it does. audio.background must be set
    // before the binding first runs.
    button.Add<Binding>(
        [&audio, &label = LabelOf(button), icon = button.Children().front()->Get<engine::Image>()] {
            const bool muted = audio.background->IsMuted();
            icon->sprite = muted ? "icon_sound_off" : "icon_sound_on";
            label.SetText(muted ? "Sound off" : "Sound on");
        });
    return button.Get<engine::Button>();
}

SceneObject& AddMenuSettings(SceneObject& canvas, const Managers& managers) {
    SceneObject& screen = AddGardenScreen(canvas, "settingsScreen");
    // Rows are 150 high and stand 175 apart, and the green button sits 230 below the last of them.
    // One row more or less therefore changes the height by 175: four rows take 1160 here, and two
    // take 810 in the pause dialog.
    SceneObject& dialog = AddDialog(screen, "Settings", 40, 1160);
    managers.audio.button1 = AddMuteButton(dialog, 350, managers.audio);
    AddRow(dialog, "Manual", 175, "icon_book", "How to play", [managers] { managers.game.GoToManual(); });
    AddRow(dialog, "Privacy", 0, "icon_shield", "Ad consent",
           [managers] { managers.consent.ForceDisplayUI(); });
    AddRow(dialog, "UsPrivacy", -175, "icon_shield", "US privacy",
           [managers] { managers.consent.ShowCCPA(); });
    AddButton(dialog,
              {.name = "Back",
               .frame = theme::greenButton,
               .position = {0, -405},
               .icon = "icon_back",
               .label = "Back"},
              [managers] { managers.game.BackToMainMenuFromSettings(); });
    return screen;
}

SceneObject& AddInGameSettings(SceneObject& canvas, const Managers& managers) {
    SceneObject& screen = AddShadedScreen(canvas, "inGameSettings");
    SceneObject& dialog = AddDialog(screen, "Paused", 40, 810);
    managers.audio.button2 = AddMuteButton(dialog, 175, managers.audio);
    AddRow(dialog, "Manual", 0, "icon_book", "How to play", [managers] { managers.game.GoToManualInGame(); });
    AddButton(dialog,
              {.name = "Resume",
               .frame = theme::greenButton,
               .position = {0, -230},
               .icon = "icon_play",
               .label = "Resume"},
              [managers] { managers.game.BackToGameFromSettings(); });
    return screen;
}

}  // namespace

void AddSettingsScreens(SceneObject& canvas, const Managers& managers) {
    managers.game.settingsScreen = AddMenuSettings(canvas, managers);
    managers.game.inGameSettings = AddInGameSettings(canvas, managers);
}

}  // namespace scene

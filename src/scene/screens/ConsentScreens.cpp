/*
 * Builds the two privacy screens and ties them to HouseConsent, which decides whether one of them
 * is up. An answer button only reports the choice; its screen closes when the canvas binding finds
 * that VisibleScreen has changed.
 */
#include "scene/looks/Binding.h"
#include "scene/screens/Screens.h"

namespace scene {
namespace {

using services::HouseConsent;

// The text promises that the answer can be changed in Settings, so a way back to this question has
// to stay there.
constexpr auto consentQuestion =
    "Quorvel shows its own advertisements. May we keep an advertising identifier on this device and with "
    "your saved game, to choose and measure them?\n\n"
    "The game is the same either way, and you can change your mind in Settings.";
constexpr auto usPrivacyNotice =
    "Some US states give you the right to opt out of the sale or sharing of your personal information, "
    "such as an advertising identifier.";

// The part that both screens share. It returns the dialog, to which the caller adds the text and
// the answers.
SceneObject& AddPrivacyDialog(SceneObject& screen, const char* title) {
    SceneObject& dialog = AddDialog(screen, title, 0, 1180, 980);
    AddPicture(dialog, "privacy", {0, 325}, Vec2(280));
    return dialog;
}

/// The two answers look alike, so that neither is pressed for its colour. Each is named after its label.
void AddAnswers(SceneObject& dialog, const char* no, const char* yes,
                const std::function<void(bool)>& answer) {
    // With centres 428 apart and a width of 400, the two buttons have a gap of 28 between them.
    const Vec2 size(400, 150);
    // Each button keeps its own copy of the answer function, because the one passed in may be a
    // temporary that ends with this call.
    AddButton(dialog, {no, theme::blueButton, {-214, -425}, size, "", no}, [answer] { answer(false); });
    AddButton(dialog, {yes, theme::blueButton, {214, -425}, size, "", yes}, [answer] { answer(true); });
}

SceneObject& AddConsentScreen(SceneObject& canvas, HouseConsent& consent) {
    SceneObject& screen = AddGardenScreen(canvas, "consentScreen");
    SceneObject& dialog = AddPrivacyDialog(screen, "Your privacy");
    AddParagraph(dialog, consentQuestion, {0, -65}, theme::body, 820);
    AddAnswers(dialog, "Reject", "Accept", [&consent](bool accepted) { consent.AnswerConsent(accepted); });
    return screen;
}

SceneObject& AddUsPrivacyScreen(SceneObject& canvas, HouseConsent& consent) {
    SceneObject& screen = AddGardenScreen(canvas, "usPrivacyScreen");
    SceneObject& dialog = AddPrivacyDialog(screen, "US privacy");
    AddParagraph(dialog, usPrivacyNotice, {0, 20}, theme::body, 740);
    engine::Text& status = AddLabel(dialog, "", {0, -210}, theme::goodNews, 820);
    // Reads the choice again in every frame while the screen is up, so an earlier choice is shown
    // when the screen opens.
    screen.Add<Binding>([&] {
        status.SetText(consent.HasOptedOutOfSale() ? "You have opted out." : "You have not opted out.");
    });
    // The buttons say whether sharing is allowed, but AnswerUsPrivacy takes whether the player
    // opts out, hence the negation: "Opt out" gives false here and passes on true.
    AddAnswers(dialog, "Opt out", "Allow", [&consent](bool allowed) { consent.AnswerUsPrivacy(!allowed); });
    return screen;
}

}  // namespace

void AddConsentScreens(SceneObject& canvas, HouseConsent& consent) {
    SceneObject& consentScreen = AddConsentScreen(canvas, consent);
    SceneObject& usPrivacyScreen = AddUsPrivacyScreen(canvas, consent);
    // This sits on the canvas and not on the screens, since a hidden screen could not run the
    // binding that has to show it.
    canvas.Add<Binding>([&] {
        consentScreen.SetActive(consent.VisibleScreen() == HouseConsent::Screen::Consent);
        usPrivacyScreen.SetActive(consent.VisibleScreen() == HouseConsent::Screen::UsPrivacy);
    });
}

}  // namespace scene

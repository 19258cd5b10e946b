#include "scene/looks/Binding.h"
#include "scene/screens/Screens.h"

namespace scene {
namespace {

using services::HouseConsent;

struct Question {
    const char* screenName;
    const char* title;
    const char* text;
    const char* no;
    const char* yes;
};

/// The two answers look alike, so that neither is pressed for its colour. Each is named after its label.
SceneObject& AddQuestion(SceneObject& canvas, const Question& question,
                         const std::function<void(bool yes)>& answer) {
    SceneObject& screen = AddShadedScreen(canvas, question.screenName);
    SceneObject& dialog = AddDialog(screen, question.title, 0, 1180, 980);
    AddPicture(dialog, "privacy", {0, 325}, Vec2(280));
    AddParagraph(dialog, question.text, {0, -65}, theme::body, 820);
    const Vec2 size(400, 150);
    AddButton(dialog, {question.no, theme::blueButton, {-214, -425}, size, "", question.no},
              [answer] { answer(false); });
    AddButton(dialog, {question.yes, theme::blueButton, {214, -425}, size, "", question.yes},
              [answer] { answer(true); });
    return screen;
}

}  // namespace

void AddConsentScreens(SceneObject& canvas, HouseConsent& consent) {
    SceneObject& consentScreen = AddQuestion(canvas,
                                             {"consentScreen", "Your privacy",
                                              "Quorvel shows its own advertisements. May we keep an "
                                              "advertising identifier on this device and with your "
                                              "saved game, to choose and measure them?\n\nThe game is the "
                                              "same either way, and you can change your mind in Settings.",
                                              "Reject", "Accept"},
                                             [&consent](bool accepted) { consent.AnswerConsent(accepted); });

    SceneObject& usScreen = AddQuestion(canvas,
                                        {"usPrivacyScreen", "US privacy",
                                         "Some US states give you the right to opt out of the sale or "
                                         "sharing of your personal information, such as an "
                                         "advertising identifier.\n\n\n",
                                         "Opt out", "Allow"},
                                        [&consent](bool allowed) { consent.AnswerUsPrivacy(!allowed); });
    engine::Text& status = AddLabel(*usScreen.Children().back(), "", {0, -210}, theme::goodNews, 820);

    canvas.Add<Binding>([&] {
        consentScreen.SetActive(consent.VisibleScreen() == HouseConsent::Screen::Consent);
        usScreen.SetActive(consent.VisibleScreen() == HouseConsent::Screen::UsPrivacy);
    });
    usScreen.Add<Binding>([&] {
        status.SetText(consent.HasOptedOutOfSale() ? "You have opted out." : "You have not opted out.");
    });
}

}  // namespace scene

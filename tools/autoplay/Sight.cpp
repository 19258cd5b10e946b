/*
 * Reads the game's state off its scene objects and labels, as a player would off the display.
 */
#include "autoplay/Sight.h"

#include "engine/drawing/Text.h"
#include "engine/input/Raycaster.h"
#include "game/PlainText.h"

namespace autoplay {

std::string FrontScreen(support::GameHarness& game) {
    const engine::SceneObject* front = nullptr;
    for (const auto& canvas : game.World().Root().Children()) {
        canvas->VisitActive([&](const engine::SceneObject& object) {
            // A later match replaces an earlier one, so the object visited last wins, and a null
            // pointer means that none matched.
            if (object.name != "bannerScreen" && object.Get<engine::Raycaster>()) front = &object;
        });
    }
    return front ? front->name : "no screen";
}

std::optional<std::string> TextStarting(support::GameHarness& game, std::string_view object,
                                        std::string_view start) {
    for (const std::string& text : game.TextsOn(object)) {
        if (text.starts_with(start)) return text;
    }
    return std::nullopt;
}

std::int64_t NumberOn(engine::SceneObject& object) {
    constexpr std::string_view coin = "<sprite name=\"Coin\"> ";
    for (const engine::Text* label : object.GetAllBelow<engine::Text>()) {
        std::string text = label->GetText();
        if (text.starts_with(coin)) text.erase(0, coin.size());
        std::string digits = text;
        // Stripping all but digits and minus signs gives a candidate, and the comparison below
        // decides. "x3" yields 3 but reads differently from "3", so the label is passed over. An
        // empty text yields 0 and fails likewise.
        std::erase_if(digits, [](char letter) { return letter != '-' && (letter < '0' || letter > '9'); });
        const int number = std::atoi(digits.c_str());
        if (text == std::to_string(number) || text == game::GroupDigits(number)) return number;
    }
    throw std::runtime_error(object.name + " shows no number");
}

}  // namespace autoplay

#include "scene/TroubleWords.h"
#include "scene/looks/Binding.h"
#include "scene/looks/PopIn.h"
#include "scene/screens/Screens.h"

namespace scene {

// It takes no presses, since a save can also fail in the middle of a fall.
void AddNotSavedNotice(SceneObject& canvas, game::TroubleReport& report) {
    SceneObject& notice = AddFrame(canvas, theme::redButton, {0, 740}, {740, 160});
    notice.name = "notSavedNotice";
    notice.SetActive(false);
    notice.Add<PopIn>();
    AddLabel(notice, "That was not saved!", {0, 34}, theme::warning, 680);
    engine::Text& cause = AddLabel(notice, "", {0, -21}, theme::note, 680);

    canvas.Add<Binding>([&] {
        const auto& trouble = report.Current(game::TroubleReport::Effect::SaveLost);
        notice.SetActive(trouble.has_value());
        if (trouble) cause.SetText(WordsFor(*trouble).cause);
    });
}

}  // namespace scene

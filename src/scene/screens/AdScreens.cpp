/*
 * Shows the house ads as a banner and as a full-screen poster, both kept in step with HouseAds by
 * bindings that read its state late in every frame. The screens keep no ad state of their own: a
 * button only calls HouseAds, and the next refresh shows what came of it. One binding on the
 * canvas switches the two screens on and off, and it has to run before theirs, which unwrap
 * optional values without a test.
 */
#include <fmt/format.h>

#include "engine/drawing/Gradient.h"
#include "engine/drawing/Screen.h"
#include "scene/looks/Binding.h"
#include "scene/looks/PopIn.h"
#include "scene/screens/Screens.h"

namespace scene {
namespace {

using services::AdFormat;
using services::HouseAds;

// One advertisement as drawn. The wash is a reference, so it must name something that lasts as
// long as the program, as the theme's washes do.
struct Creative {
    const char* sprite;
    const char* brand;
    const char* slogan;
    const theme::Wash& wash;
};

// Takes any number and wraps it round the table: 4 % 3 = 1 gives Snail Post. The table is static,
// so the reference returned stays valid.
const Creative& CreativeNumber(unsigned number) {
    static const std::array<Creative, 3> creatives{{
        {"ad_tea", "Toadstool Tea", "A warm cup after every crash", theme::teaWash},
        {"ad_snail", "Snail Post", "Worth the wait, since forever", theme::snailWash},
        {"ad_boots", "Puddle Boots", "Go on. Jump in.", theme::bootsWash},
    }};
    return creatives[number % creatives.size()];
}

/// Makes the whole of an object's image a button that shows no press, and ignores a drag: that is steering.
void MakeTappable(SceneObject& object, std::function<void()> onTap) {
    // The object must have its image already, because the result of Get is used unchecked.
    object.Get<engine::Image>()->takesPresses = true;
    object.Add<engine::Button>(std::move(onTap)).dragThreshold = 24;
}

void AddBanner(SceneObject& screen, HouseAds& ads) {
    SceneObject& banner = AddFrame(screen, theme::card, {0, 887}, {860, 134});
    banner.name = "Banner";
    MakeTappable(banner, [&ads] { ads.ExpandBanner(); });
    // Picture and texts start empty; the binding below fills them in when the banner is shown.
    engine::Image& picture = *AddPicture(banner, "", {-340, 5}, Vec2(108)).Get<engine::Image>();
    engine::Text& brand = AddLabel(banner, "", {10, 26}, theme::body, 540);
    engine::Text& slogan = AddLabel(banner, "", {10, -19}, theme::caption, 540);
    AddLabel(AddFrame(banner, theme::pill, {350, 5}, {100, 66}), "AD", Vec2(0), theme::note, 70);

    // What is captured by reference here are themselves references, to the ads and to components
    // under this screen, so they outlast this function. A plain local variable captured in the
    // same way would dangle.
    screen.Add<Binding>([&] {
        // The value is there because this runs only while the canvas binding has the banner
        // active.
        const Creative& creative = CreativeNumber(ads.BannerCreative().value());
        picture.sprite = creative.sprite;
        brand.SetText(creative.brand);
        slogan.SetText(creative.slogan);
    });
}

void AddPoster(SceneObject& screen, HouseAds& ads) {
    // White only until the binding below first sets the colours of the creative on show.
    auto& wash = screen.Add<engine::Gradient>(engine::screen::size, theme::white, theme::white);
    AddLabel(AddFrame(screen, theme::pill, {-290, 860}, {430, 90}), "ADVERTISEMENT", Vec2(0), theme::note,
             370);
    engine::Image& picture = AddShowpiece(screen, "", {0, 210}, 720, theme::white);
    picture.Object().name = "Poster";
    MakeTappable(picture.Object(), [&ads] { ads.ClickFullScreen(); });
    engine::Text& brand = AddLabel(screen, "", {0, -290}, theme::display, 960);
    engine::Text& slogan = AddLabel(screen, "", {0, -410}, theme::label, 960);

    screen.Add<Binding>([&] {
        const Creative& creative = CreativeNumber(ads.FullScreen().value().creative);
        wash.top = creative.wash.top;
        wash.bottom = creative.wash.bottom;
        picture.sprite = creative.sprite;
        brand.SetText(creative.brand);
        slogan.SetText(creative.slogan);
    });
}

// The cross and the collect button make the same call, so nothing here tells HouseAds whether a
// reward was earned. The collect button and the countdown share one place and are never active
// together, as one needs the time to have run out and the other needs some left.
void AddPosterControls(SceneObject& screen, HouseAds& ads) {
    const auto closeAd = [&ads] { ads.CloseFullScreen(); };
    SceneObject& close =
        AddIconButton(screen, "CloseAd", theme::plainButton, "icon_close", {448, 860}, closeAd);
    SceneObject& collect = AddButton(
        screen, {"CollectReward", theme::greenButton, {0, -700}, {680, 160}, "", "Collect reward"}, closeAd);
    // Plays as the button takes over from the countdown.
    collect.Add<PopIn>();
    SceneObject& countdown = AddFrame(screen, theme::pill, {0, -700}, {560, 120});
    engine::Text& countdownText = AddLabel(countdown, "", Vec2(0), theme::label, 480);

    screen.Add<Binding>([&] {
        const HouseAds::Showing& showing = ads.FullScreen().value();
        const bool isRewarded = showing.ad.format == AdFormat::Rewarded;
        // HouseAds alone decides when the cross appears; it is not tied here to the countdown.
        close.SetActive(showing.CanClose());
        collect.SetActive(isRewarded && showing.secondsLeft <= 0);
        countdown.SetActive(showing.secondsLeft > 0);
        // Rounded up, so that 2.2 seconds left reads 3, and 0 is never seen while time remains.
        countdownText.SetText(
            fmt::format("{} in {:.0f}", isRewarded ? "Reward" : "Close", std::ceil(showing.secondsLeft)));
    });
}

}  // namespace

void AddAdScreens(SceneObject& canvas, HouseAds& ads) {
    canvas.KeepRunningWhileSuspended();
    SceneObject& banner = AddScreen(canvas, "bannerScreen");
    SceneObject& poster = AddBlockingScreen(canvas, "adScreen");
    // Ahead of the screens' own bindings, which so run only while there is something on show.
    canvas.Add<Binding>([&] {
        // Both are set in every refresh, so a screen goes away as soon as its ad has ended, before
        // its own binding could ask for a value that is gone.
        banner.SetActive(ads.BannerCreative().has_value());
        poster.SetActive(ads.FullScreen().has_value());
    });
    AddBanner(banner, ads);
    AddPoster(poster, ads);
    AddPosterControls(poster, ads);
}

}  // namespace scene

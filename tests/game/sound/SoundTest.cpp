/*
 * Checks which clips are started and whether they can be heard, by putting a recording listener in
 * place of the audio output. A fixed sequence of play is run with the sound on and again after a
 * mute, and the two lists of clips are compared. Further tests check that both mute buttons, their
 * tint and the saved setting agree, and that `SoundManager` mutes sources in a small world of its
 * own.
 */
#include "game/play/PlayTest.h"
#include "game/save/LocalSaveSystem.h"
#include "game/sound/AudioManager.h"
#include "game/sound/SoundManager.h"

namespace {

using engine::AudioSource;
using game::AudioManager;
using game::LocalSaveSystem;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the clips that are started, apart by whether they can be heard.
class Listener : public engine::AudioOutput {
public:
    std::vector<std::string> heard, silent;

    void Play(const Playback& playback) override {
        (playback.muted ? silent : heard).push_back(playback.clip);
    }
    void Stop(SourceId) override {}
    void SetMuted(SourceId, bool) override {}
    void SetSuspended(bool) override {}
};

// The listener is the first base so that it outlives the game.
class Sound : protected Listener, public support::PlayTest {
protected:
    Sound() {
        options.audio = this;
        // Enough for the first purchase in `MakeEverySound` but not for the second.
        content["TotalCurrency"] = 100;
    }

    void MakeEverySound() {
        StartAtMenu();
        Game().Press("BuySmash");
        Game().Press("BuyHeight");  // Too dear by now, and so without a sound.
        StartEmptyFall();
        Hit(Pumpkin);
    }

    static void ExpectMuted(bool muted) {
        const AudioManager& audio = *AudioManager::Instance();
        // Checks the sources, both buttons and the saved setting together, so that none of them
        // can drift from the others.
        for (const AudioSource* source : audio.Object().GetAllBelow<AudioSource>()) {
            EXPECT_EQ(source->IsMuted(), muted);
        }
        const engine::Color tint = muted ? engine::Color(0.5F, 0.5F, 0.5F, 1) : engine::Color(1);
        EXPECT_EQ(audio.button1->colors.normal, tint);
        EXPECT_EQ(audio.button2->colors.normal, tint);
        EXPECT_EQ(LocalSaveSystem::Load().userSoundMutePrefrence, muted);
    }
};

TEST_F(Sound, EachEventHasItsClipAndAMuteOutlastsARestart) {
    const auto everyClip = ElementsAre("music", "upgrade", "happy_gnome", "sling", "smash", "coins");
    MakeEverySound();
    Game().Press("Pause");
    Game().Press("Mute");
    // Taking the list also empties it, so what is heard after the restart can be checked by
    // itself.
    EXPECT_THAT(std::exchange(heard, {}), everyClip);
    EXPECT_THAT(silent, IsEmpty());

    // The first round changed the balance and the prices. This sum again buys the smash upgrade
    // and leaves too little for the height.
    Game().WriteStoredDocument({{"TotalCurrency", 117}});
    MakeEverySound();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(silent, everyClip);
}

TEST_F(Sound, TheTwoMuteButtonsShareOneSetting) {
    StartAtMenu();
    ExpectMuted(false);
    Game().Press("Settings");
    Game().Press("Mute");
    ExpectMuted(true);

    Game().Press("Back");
    StartRun();
    Game().Press("Pause");
    // The mute was made in the settings, yet the button on the pause panel must already show it.
    EXPECT_THAT(Game().TextsOn("Mute"), ElementsAre("Sound off"));
    Game().Press("Mute");
    ExpectMuted(false);
    // Both values live in the same save, so storing the mute must not bring the tutorial back.
    EXPECT_FALSE(LocalSaveSystem::Load().showTutorial);
}

TEST_F(Sound, SoundManagerMutesItsOwnActiveSourcesWhateverWasSaved) {
    // The save says muted, yet the first press below must mute and not unmute: the manager starts
    // from its own state and ignores the saved one.
    LocalSaveSystem::Save({.showTutorial = false, .userSoundMutePrefrence = true});
    engine::World world(0, this);
    engine::SceneObject& object = world.Root().AddChild("Sounds");
    auto& manager = object.Add<game::SoundManager>();
    // The music hangs outside the manager's object, so it is muted through this field and not by a
    // search below the manager.
    manager.backgroundMusic = world.Root().AddChild("Music").Add<AudioSource>();
    manager.startGameSound = object.AddChild("Start").Add<AudioSource>();
    manager.startGameSound->clip = "start";
    manager.exampleSound = object.AddChild("Example").Add<AudioSource>();
    manager.exampleSound->clip = "example";
    // An inactive source is passed over by the muting, so its clip stays audible throughout.
    manager.exampleSound->Object().SetActive(false);
    manager.menuSoundStatusImage = object.Add<engine::Image>("", engine::Vec2(1));
    manager.soundOnsprite = "on";
    manager.soundOffsprite = "off";

    for (const bool muted : {true, false}) {
        manager.MuteSoundsButtonPressed();
        manager.PlayStartGameSound();
        manager.PlayExampleSoundSound();
        EXPECT_EQ(manager.backgroundMusic->IsMuted(), muted);
        EXPECT_EQ(manager.menuSoundStatusImage->sprite, muted ? "off" : "on");
        EXPECT_EQ(LocalSaveSystem::Load().userSoundMutePrefrence, muted);
    }
    // In the first, muted round `start` is silent and `example` is heard; in the second both are
    // heard. That gives one silent clip and three heard ones, in this order.
    EXPECT_THAT(silent, ElementsAre("start"));
    EXPECT_THAT(heard, ElementsAre("example", "start", "example"));
    EXPECT_FALSE(LocalSaveSystem::Load().showTutorial);
}

}  // namespace

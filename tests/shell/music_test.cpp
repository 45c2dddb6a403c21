#include "creatures/entity.h"
#include "platform/audio.h"
#include "shell/music.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "tests/shell/sound_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;
using plat::audio::ChannelPlaying;

// Each track has a level of its own, so what the mixer hears names the track.
constexpr float A = 0.1f, B = 0.2f, C = 0.3f, D = 0.4f;
constexpr float BATTLE = 0.05f;

class Music : public qvtest::SoundTest {
protected:
    Music() {
        Sound("music/a.wav", A);
        Sound("music/b.wav", B);
        Sound("music/c.wav", C);
        Sound("music/d.wav", D);
        Sound("music/battle_loop.wav", BATTLE, 441);
        NewSys();
        Sys->GameOption[5] = 100; // full volume: the level heard is the track's own
    }
    static float Heard() { return qvtest::MixLevel().left; }
    // Lets the current track end and the engine move on, as frames of the main loop would.
    static void NextTrack() {
        qvtest::DrainMixer();
        Sys->SoundEngine_Update();
    }
    // Starts with slots (a, b), a playing, then lets b take over.
    static void PlayingBAfterA() {
        Sys->MUSIC_INIT("a.wav", "b.wav");
        NextTrack();
        ASSERT_NEAR(Heard(), B, 1e-3);
    }
};

TEST_F(Music, MapTracksPlayInTurnAndOneTrackRepeats) {
    Sys->MUSIC_INIT("a.wav", "b.wav");
    EXPECT_EQ(Sys->Music_Track_Name[0], "a.wav");
    EXPECT_EQ(Sys->Music_Track_Name[1], "b.wav");
    EXPECT_EQ(Sys->CurrentTrack, "a.wav");
    EXPECT_NEAR(Heard(), A, 1e-3);
    for (float next : {B, A, B}) {
        NextTrack();
        EXPECT_NEAR(Heard(), next, 1e-3);
    }
    EXPECT_EQ(Sys->Track_Now_Playing, 1);
    EXPECT_EQ(Sys->CurrentTrack, "a.wav"); // the alternation does not change it

    Sys->MUSIC_INIT("c.wav", "");
    EXPECT_NEAR(Heard(), C, 1e-3);
    NextTrack();
    EXPECT_NEAR(Heard(), C, 1e-3);
    EXPECT_EQ(Sys->Track_Now_Playing, 0);
}

TEST_F(Music, NewMapKeepsATrackThatPlays) {
    Sys->MUSIC_INIT("a.wav", "b.wav");
    const auto channel = Sys->Music_Channel;
    const auto a = Sys->Music_Track[0], b = Sys->Music_Track[1];
    Sys->MUSIC_INIT("b.wav", "a.wav");
    Sys->MUSIC_INIT("a.wav", "b.wav");
    EXPECT_EQ(Sys->Music_Channel, channel);
    EXPECT_EQ(Sys->Music_Track[0], a); // nothing loaded again
    EXPECT_EQ(Sys->Music_Track[1], b);
    EXPECT_TRUE(ChannelPlaying(channel));

    // A stays in slot 0 and goes on; C joins in slot 1: A, C, A.
    Sys->MUSIC_INIT("c.wav", "a.wav");
    EXPECT_EQ(Sys->Music_Track_Name[0], "a.wav");
    EXPECT_EQ(Sys->Music_Track_Name[1], "c.wav");
    EXPECT_EQ(Sys->Music_Channel, channel);
    EXPECT_NEAR(Heard(), A, 1e-3);
    NextTrack();
    EXPECT_NEAR(Heard(), C, 1e-3);
    NextTrack();
    EXPECT_NEAR(Heard(), A, 1e-3);
}

TEST_F(Music, TrackOfTheNewMapAfterAnAlternationRestarts) {
    PlayingBAfterA(); // CurrentTrack is still "a.wav"
    Sys->MUSIC_INIT("b.wav", "c.wav");
    EXPECT_EQ(Sys->Music_Track_Name[0], "c.wav");
    EXPECT_EQ(Sys->Music_Track_Name[1], "b.wav");
    EXPECT_EQ(Sys->CurrentTrack, "c.wav");
    EXPECT_EQ(Sys->Track_Now_Playing, 0);
    EXPECT_NEAR(Heard(), C, 1e-3); // B stopped although the new map has it
}

TEST_F(Music, DroppedTrackPlaysToItsEnd) {
    PlayingBAfterA();
    Sys->MUSIC_INIT("a.wav", "d.wav");
    EXPECT_EQ(Sys->Music_Track_Name[1], "d.wav");
    EXPECT_NEAR(Heard(), B, 1e-3);
    NextTrack();
    EXPECT_NEAR(Heard(), A, 1e-3);
    NextTrack();
    EXPECT_NEAR(Heard(), D, 1e-3);
}

TEST_F(Music, SlotsFromUnusualNames) {
    // One name twice: both slots hold it and the map repeats it.
    Sys->MUSIC_INIT("a.wav", "a.wav");
    EXPECT_EQ(Sys->Music_Track_Name[0], "a.wav");
    EXPECT_EQ(Sys->Music_Track_Name[1], "a.wav");
    NextTrack();
    EXPECT_NEAR(Heard(), A, 1e-3);

    // No names: no music, and CurrentTrack keeps its value.
    Sys->MUSIC_INIT("", "");
    EXPECT_EQ(Sys->Music_Track[0], nullptr);
    EXPECT_EQ(Sys->Music_Track[1], nullptr);
    EXPECT_EQ(Sys->Music_Channel, nullptr);
    EXPECT_EQ(Sys->CurrentTrack, "a.wav");
    NextTrack();
    EXPECT_NEAR(Heard(), 0.0f, 1e-6);

    // A missing first track gives its slot to the second name.
    Sys->MUSIC_INIT("missing.ogg", "b.wav");
    EXPECT_EQ(Sys->Music_Track_Name[0], "b.wav");
    EXPECT_NE(Sys->Music_Track[0], nullptr);
    EXPECT_TRUE(Sys->Music_Track_Name[1].empty());
    EXPECT_NEAR(Heard(), B, 1e-3);
    NextTrack();
    EXPECT_NEAR(Heard(), B, 1e-3);
}

TEST_F(Music, OptionOffStartsSilentlyAndNeverSwitches) {
    Sys->GameOption[5] = 0;
    Sys->MUSIC_INIT("a.wav", "b.wav");
    const auto channel = Sys->Music_Channel;
    EXPECT_TRUE(ChannelPlaying(channel));
    EXPECT_NEAR(Heard(), 0.0f, 1e-6);
    NextTrack();
    EXPECT_EQ(Sys->Music_Channel, channel);
    EXPECT_EQ(Sys->Track_Now_Playing, 0);
}

TEST_F(Music, VolumeOptionPausesAndResumes) {
    Sys->MUSIC_INIT("a.wav", "b.wav");
    Sys->GameOption[5] = 0;
    Sys->Adjust_Music_Volume();
    EXPECT_FALSE(ChannelPlaying(Sys->Music_Channel));
    Sys->GameOption[5] = 50;
    Sys->Adjust_Music_Volume();
    EXPECT_TRUE(ChannelPlaying(Sys->Music_Channel));
    EXPECT_NEAR(Heard(), A * 0.5f, 1e-3);
}

TEST_F(Music, PausedMusicCountsAsEndedForTheEngine) {
    // As at the start of a conversation with its dramatic cue.
    Sys->MUSIC_INIT("a.wav", "b.wav");
    Sys->Pause_Sound();
    EXPECT_NEAR(Heard(), 0.0f, 1e-6);
    Sys->SoundEngine_Update();
    EXPECT_EQ(Sys->Track_Now_Playing, 1);
    EXPECT_NEAR(Heard(), B, 1e-3);
}

TEST_F(Music, StopSoundSilencesEverythingButKeepsTheSlots) {
    Sound("sound/heart.wav", 0.1f);
    HeartBeat = plat::audio::PlaySound(plat::audio::LoadSound("sound/heart.wav", true));
    Sys->MUSIC_INIT("a.wav", "b.wav");
    Trigger_Combat_Music();
    Sys->AtmosSound = "atmos.wav";
    Sys->LocalSound[0] = plat::audio::LoadSound("music/c.wav");
    Sys->LocalSound[3] = plat::audio::LoadSound("music/c.wav");
    Sys->LocalSound[4] = plat::audio::LoadSound("music/d.wav");
    Sys->TriggerLocalSound(3); // 4 never started: it keeps its sound

    Sys->Stop_Sound();
    EXPECT_FALSE(ChannelPlaying(HeartBeat));
    EXPECT_EQ(Sys->Music_Channel, nullptr);
    EXPECT_EQ(Sys->Combat_Channel, nullptr);
    EXPECT_TRUE(Sys->CurrentTrack.empty());
    EXPECT_TRUE(Sys->AtmosSound.empty());
    EXPECT_EQ(Sys->LocalSound[3], nullptr);
    EXPECT_EQ(Sys->LocalSound_Channel[3], nullptr);
    EXPECT_NE(Sys->LocalSound[4], nullptr);
    EXPECT_NE(Sys->LocalSound[0], nullptr);
    EXPECT_EQ(Sys->Music_Track_Name[0], "a.wav");
    EXPECT_NE(Sys->Music_Track[1], nullptr);
    EXPECT_NEAR(Heard(), 0.0f, 1e-6);
    Sys->Stop_Sound();
    EXPECT_NE(Sys->LocalSound[4], nullptr);

    // With CurrentTrack emptied, the same map's music starts again.
    Sys->MUSIC_INIT("a.wav", "b.wav");
    EXPECT_NEAR(Heard(), A, 1e-3);
}

TEST_F(Music, ResumeRestartsTheFadeIn) {
    Sys->Resume_Sound_Vol = 0.5f;
    Sys->Resume_Sound(); // no channels: only the fade restarts
    EXPECT_EQ(Sys->Resume_Sound_Vol, 0.0f);

    Sys->GameOption[5] = 30;
    Sys->MUSIC_INIT("a.wav", "b.wav");
    Sys->Pause_Sound();
    Sys->Resume_Sound();
    EXPECT_TRUE(ChannelPlaying(Sys->Music_Channel));
    // 0, 0.025, ... 0.275: twelve steps, the last below the option's 0.3.
    for (int step = 0; step < 12; ++step) Music_Fade_Steps();
    EXPECT_NEAR(Heard(), A * 0.275f, 1e-3);
    Music_Fade_Steps();
    EXPECT_NEAR(Heard(), A * 0.275f, 1e-3);
}

TEST_F(Music, CombatMusicTakesOverAndFadesOutWhenNoEnemyIsNear) {
    Sys->GameOption[5] = 30;
    Sys->MUSIC_INIT("a.wav", "b.wav");
    for (int i = 0; i < 20; ++i) Music_Fade_Steps(); // the map music's own fade-in ends
    Trigger_Combat_Music();
    ASSERT_NE(Sys->Combat_Channel, nullptr);
    EXPECT_FALSE(ChannelPlaying(Sys->Music_Channel));
    EXPECT_FLOAT_EQ(Sys->Combat_Music_Vol, 0.3f);
    EXPECT_NEAR(Heard(), BATTLE * 0.3f, 1e-3);
    Sys->SoundEngine_Update(); // the combat music holds the map music back
    EXPECT_FALSE(ChannelPlaying(Sys->Music_Channel));

    // A hostile creature near holds the fade; a friendly one does not.
    auto hostile = std::make_shared<TEntity>();
    hostile->Alignment = 2;
    hostile->X = Player->X + 7;
    hostile->Y = Player->Y - 22;
    auto friendly = std::make_shared<TEntity>();
    friendly->Alignment = 1;
    friendly->X = Player->X;
    friendly->Y = Player->Y;
    Entity_List = {friendly};
    for (int i = 0; i < 10; ++i) Music_Fade_Steps();
    const float reached = Sys->Combat_Music_Vol;
    EXPECT_NEAR(reached, 0.3f - 10 * 0.002f, 1e-5);
    Entity_List.push_back(hostile);
    Music_Fade_Steps();
    Trigger_Combat_Music(); // already playing: the volume stays where the fade left it
    EXPECT_EQ(Sys->Combat_Music_Vol, reached);

    hostile->X = Player->X + 8; // no longer strictly within reach
    int frames = 0;
    while (Sys->Combat_Channel && frames < 1000) {
        Music_Fade_Steps();
        ++frames;
    }
    EXPECT_NEAR(frames, 140, 2); // 0.28 at 0.002 a frame
    // The same frame's fade-in step already set the returning music to 0.
    EXPECT_TRUE(ChannelPlaying(Sys->Music_Channel));
    EXPECT_FLOAT_EQ(Sys->Resume_Sound_Vol, 0.025f);
    EXPECT_NEAR(Heard(), 0.0f, 1e-6);
}

TEST_F(Music, CombatMusicAtMusicVolumeZeroEndsAtOnce) {
    Sys->GameOption[5] = 0;
    Sys->MUSIC_INIT("a.wav", "b.wav");
    Trigger_Combat_Music();
    EXPECT_TRUE(ChannelPlaying(Sys->Combat_Channel));
    Music_Fade_Steps();
    EXPECT_EQ(Sys->Combat_Channel, nullptr);
    EXPECT_TRUE(ChannelPlaying(Sys->Music_Channel));
}

TEST_F(Music, CombatMusicOffOrMissingLeavesTheMapMusicAlone) {
    Sys->MUSIC_INIT("a.wav", "b.wav");
    Sys->GameOption[8] = 0;
    Trigger_Combat_Music();
    EXPECT_EQ(Sys->Combat_Channel, nullptr);
    EXPECT_TRUE(ChannelPlaying(Sys->Music_Channel));

    Sys->GameOption[8] = 1;
    Sys->Combat_Music.reset();
    Trigger_Combat_Music();
    EXPECT_EQ(Sys->Combat_Channel, nullptr);
    EXPECT_TRUE(ChannelPlaying(Sys->Music_Channel));
}

TEST_F(Music, TitleTrackPlaysOnceAtFullVolume) {
    Sys->GameOption[5] = 30;
    Sys->Play_TitleMusic(); // no title file: silent
    EXPECT_NEAR(Heard(), 0.0f, 1e-6);
    Sound("music/title.ogg", C); // the loader goes by the bytes, not the ending
    Sys->Play_TitleMusic();
    EXPECT_EQ(Sys->Music_Track_Name[0], "Title Track");
    EXPECT_NEAR(Heard(), C, 1e-3);
    qvtest::DrainMixer();
    EXPECT_FALSE(ChannelPlaying(Sys->Music_Channel));
}

} // namespace

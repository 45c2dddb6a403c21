// The sound manifest, the synthesiser and the built sounds and fonts: every file the game
// asks for is listed, every listed file is built and decodes, bad manifest lines are
// refused with their line, renders are reproducible, loop without a seam and carry no
// steady offset.
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio.h"
#include "platform/gfx.h"
#include "tools/sfxgen/encode.h"
#include "tools/sfxgen/manifest.h"
#include "tools/sfxgen/render.h"

namespace {

using namespace qv::sfxgen;
namespace fs = std::filesystem;

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

Manifest RealManifest() {
    std::ifstream in(std::string(QV_SOURCE_DIR) + "/content/sound/manifest");
    std::stringstream text;
    text << in.rdbuf();
    return ParseManifest(text.str(), "manifest");
}

// One spelling of every sound name the game plays or loads (the game finds files without
// regard to case, so any spelling of a name stands for the file).
const char* const kRequiredSounds[] = {
    // played by name
    "CAST_DIV", "combat_arrow_hit", "combat_hit1", "combat_hit2", "combat_hit3", "combat_hit5", "combat_hit6",
    "combat_miss", "combat_range_miss", "combat_sword_miss1", "combat_sword_miss2", "Cursed", "dehex", "energy", "enk",
    "fire_burst", "ghost_laugh", "gob_curse", "mo12_die", "proj_arrow", "proj_fireball", "proj_firedart", "Quest",
    "Quest_fin", "SFX_Amulet", "SFX_Bash", "SFX_Bash_Break", "sfx_beaker", "sfx_bite", "sfx_blast1", "SFX_Bless",
    "SFX_Break", "SFX_Bubble", "SFX_CAST_ELEM", "SFX_Chest_Close", "SFX_Chest_Open", "SFX_Chimes", "SFX_CloseWin",
    "SFX_Coins", "sfx_compress", "SFX_Container_Latch", "SFX_Container_Open", "SFX_Deflect", "SFX_Disarm",
    "SFX_Disarm_Fail", "SFX_Disarm_Success", "SFX_Disease", "SFX_Door_Close", "SFX_Door_Open", "sfx_entangle",
    "SFX_EQP_ARML", "SFX_EQP_ARMM", "SFX_EQP_Ring", "SFX_Fire_Rush", "sfx_fleshboil", "sfx_freeze", "SFX_Gem",
    "SFX_Glass", "SFX_Haste", "SFX_Hurt1", "SFX_Hurt2", "SFX_Hurt3", "SFX_Key", "SFX_Key_Punch", "SFX_Level",
    "SFX_Level2", "SFX_Lever", "SFX_Lock_Open", "SFX_Lockpick", "sfx_loot", "SFX_Magic", "sfx_magic_activate",
    "sfx_narration", "sfx_negative", "SFX_Notice", "SFX_OpenWin", "SFX_Pickup", "SFX_Ping", "SFX_Poison", "sfx_polthit",
    "SFX_Port_Down", "SFX_Port_Up", "SFX_Portal", "sfx_positive", "SFX_Pot", "SFX_Potion", "sfx_power", "SFX_Pullbow",
    "sfx_qt", "SFX_Scribble1", "SFX_Scribble2", "sfx_slip", "SFX_spellfail", "SFX_Stash", "SFX_Stats_Close",
    "SFX_Stats_Open", "sfx_torchoff", "sfx_torchon", "SFX_Trap_Dart", "sfx_tumbler_fall", "SFX_Weapon_EQP_POL",
    "SFX_Weapon_EQP_SWD", "SFX_Window", "SonicBlast", "Spell_Lore", "Step_Water1", "Step_Water2", "transmog",
    "trap_click", "wet_trap",
    // loaded by path
    "Heart", "Step_Hard1", "Step_Hard2", "Step_Soft1", "Step_Soft2", "Step_Dun1", "Step_Dun2", "Step_armor1",
    "Step_armor2", "MouseClick", "SFX_Mouse_Hover", "click2", "Woosh", "launch", "ched_stat", "ched_skill",
    "sfx_die_roll", "thunder2", "sfx_scribble1", "sfx_scribble2", "sfx_tumbler_jiggle", "dramatic_cue",
    // ambience and the local emitters
    "ATMOS_Night", "atmos_night", "atmos_desert", "local_tavern", "local_temple", "local_gap_rumble", "local_river",
    "local_magick", "local_blacksmith", "local_swamp", "local_town", "local_waterfall"};

const char* const kRequiredMusic[] = {"title.ogg",    "battle_loop.wav",       "death.ogg",
                                      "insanity.ogg", "forge_thy_destiny.ogg", "quarneth_theme.ogg"};

TEST(SoundManifest, ListsEverySoundTheGameAsksFor) {
    Manifest m = RealManifest();
    ASSERT_TRUE(m.errors.empty()) << m.errors.front();
    std::vector<std::string> paths;
    for (const Entry& e : m.entries) paths.push_back(Lower(e.path));
    auto listed = [&](const std::string& path) {
        return std::find(paths.begin(), paths.end(), Lower(path)) != paths.end();
    };
    for (const char* name : kRequiredSounds) EXPECT_TRUE(listed(std::string("sound/") + name + ".wav")) << name;
    for (const char* name : kRequiredMusic) EXPECT_TRUE(listed(std::string("music/") + name)) << name;
}

TEST(SoundManifest, EveryBuiltFileDecodes) {
    if (!fs::is_directory(std::string(QV_GAME_DIR) + "/sound")) GTEST_SKIP() << "sounds not built";
    Manifest m = RealManifest();
    ASSERT_TRUE(m.errors.empty()) << m.errors.front();
    for (const Entry& e : m.entries) {
        std::string path = std::string(QV_GAME_DIR) + "/" + e.path;
        ASSERT_TRUE(fs::is_regular_file(path)) << path;
        plat::audio::SoundPtr s = plat::audio::LoadSound(path, e.options.loop == LoopMode::Loop);
        ASSERT_NE(s, nullptr) << path;
        EXPECT_GT(s->FrameCount(), 0u) << path;
        EXPECT_EQ(s->channels, e.options.channels) << path;
        EXPECT_EQ(s->rate, e.options.rate) << path;
        // What ships keeps its mean within 1% of full scale on every channel.
        for (int c = 0; c < s->channels; ++c) {
            double sum = 0;
            for (std::size_t i = static_cast<std::size_t>(c); i < s->samples.size(); i += s->channels)
                sum += s->samples[i];
            EXPECT_LT(std::abs(sum / static_cast<double>(s->FrameCount())), 0.01) << path << " channel " << c;
        }
    }
}

TEST(SoundManifest, FontsLoad) {
    const std::string dir = std::string(QV_BINARY_DIR) + "/content/fonts/";
    for (const char* name : {"f1.ttf", "kelt.ttf", "celtic.ttf"}) {
        if (!fs::is_regular_file(dir + name)) GTEST_SKIP() << "fonts not built";
        plat::gfx::FontPtr font = plat::gfx::LoadImageFont(dir + name, 12);
        ASSERT_NE(font, nullptr) << name;
        plat::gfx::SetImageFont(font);
        EXPECT_GT(plat::gfx::TextWidth("Quarneth \xC9\xFC"), 20) << name;
        EXPECT_GT(plat::gfx::TextHeight("Q"), 8) << name;
    }
    plat::gfx::SetImageFont(nullptr);
}

TEST(SoundManifest, BadLinesAreRefusedWithTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"sound/a.wav frobnicate", "manifest:1: unknown recipe \"frobnicate\""},
        {"sound/a.wav tone colour=red", "manifest:1: tone: colour: unknown key"},
        {"sound/a.wav tone dur=abc", "manifest:1: tone: dur: \"abc\" is not a number"},
        {"sound/a.wav tone dur=nan", "is not a number"},
        {"sound/a.wav tone dur=99", "manifest:1: tone: dur: \"99\" is outside"},
        {"sound/a.wav tone notes=H4", "\"H4\" is not a note"},
        {"sound/a.wav tone wave=organ", "\"organ\" is not one of"},
        {"sound/a.wav tone dur", "expected key=value, found \"dur\""},
        {"sound/a.wav tone dur=0.1 dur=0.2", "dur: given twice"},
        {"sound/a.wav", "manifest:1: no recipe"},
        {"sound/a.wav size=3 tone", "size: unknown option"},
        {"sound/a.wav quality=0.5 tone", "quality: only an .ogg"},
        {"data/a.wav tone", "must start with sound/ or music/"},
        {"sound/../a.wav tone", "path \"sound/../a.wav\""},
        {"sound/sub/a.wav tone", "may hold only letters"},
        {"sound/a.mp3 tone", "must end in .wav or .ogg"},
        {"+ tone", "manifest:1: a '+' layer needs an entry above it"},
        {"# note\n\nsound/a.wav tone\n  + chime decay=-1", "manifest:4: chime: decay: \"-1\" is outside"},
        {"sound/a.wav tone\nsound/A.wav chime", "manifest:2: \"sound/A.wav\" is already made on line 1"},
    };
    for (const Case& c : cases) {
        Manifest m = ParseManifest(c.text, "manifest");
        ASSERT_EQ(m.errors.size(), 1u) << c.text;
        EXPECT_NE(m.errors[0].find(c.error), std::string::npos) << c.text << " gave " << m.errors[0];
    }
    // The layers of a refused entry are not reported once more as strays.
    EXPECT_EQ(ParseManifest("sound/a.wav bogus\n+ tone\n+ tone", "m").errors.size(), 1u);
}

TEST(SoundManifest, ASharpInsideAWordIsNoComment) {
    // F#5 is MIDI note 78: 440 Hz * 2^(9/12). Only a word that begins with '#' is a comment.
    Manifest m = ParseManifest("sound/a.wav chime notes=D5,F#5 step=0.08 # step=0.5\n", "manifest");
    ASSERT_TRUE(m.errors.empty()) << m.errors.front();
    ASSERT_EQ(m.entries.size(), 1u);
    const Params& p = m.entries[0].layers.at(0).params;
    ASSERT_EQ(p.List("notes").size(), 2u);
    EXPECT_NEAR(p.List("notes")[0], 587.330, 0.001);
    EXPECT_NEAR(p.List("notes")[1], 739.989, 0.001);
    EXPECT_DOUBLE_EQ(p.Num("step"), 0.08);
}

Entry OneEntry(const std::string& line) {
    Manifest m = ParseManifest(line, "test");
    EXPECT_TRUE(m.errors.empty()) << (m.errors.empty() ? "" : m.errors[0]);
    EXPECT_EQ(m.entries.size(), 1u);
    return m.entries.empty() ? Entry{} : m.entries[0];
}

TEST(SoundSynth, RendersAreReproducibleAndDecodeBack) {
    Entry e = OneEntry("sound/t.wav step surface=soft + chime notes=C6 decay=0.2 delay=0.05");
    Audio a, b;
    ASSERT_EQ(RenderEntry(e, a), "");
    ASSERT_EQ(RenderEntry(e, b), "");
    EXPECT_EQ(a.data, b.data);
    float peak = 0;
    for (float v : a.data) peak = std::max(peak, std::abs(v));
    EXPECT_NEAR(peak, 0.8f, 1e-4f);

    std::vector<std::uint8_t> wav = EncodeWav(a, e.options.rate);
    plat::audio::SoundPtr s = plat::audio::DecodeSound(wav.data(), wav.size());
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->FrameCount(), a.Frames());
    for (std::size_t i = 0; i < a.data.size(); ++i) ASSERT_NEAR(s->samples[i], a.data[i], 1.0f / 16000) << i;

    // Another path draws other random numbers: the two feet of a step differ.
    Entry other = OneEntry("sound/u.wav step surface=soft + chime notes=C6 decay=0.2 delay=0.05");
    Audio c;
    ASSERT_EQ(RenderEntry(other, c), "");
    EXPECT_NE(a.data, c.data);

    Entry music = OneEntry("music/m.ogg stereo=1 quality=0.1 music bars=2 tempo=160 drums=battle arp=harp");
    Audio m;
    ASSERT_EQ(RenderEntry(music, m), "");
    std::vector<std::uint8_t> ogg;
    ASSERT_EQ(EncodeOgg(m, music.options.rate, 0.1, 7, ogg), "");
    plat::audio::SoundPtr o = plat::audio::DecodeSound(ogg.data(), ogg.size());
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->channels, 2);
    EXPECT_EQ(o->rate, 22050);
    EXPECT_NEAR(static_cast<double>(o->FrameCount()), static_cast<double>(m.Frames()), 2048.0);
}

TEST(SoundSynth, LoopsJoinTheirEndToTheirStart) {
    // A continuous texture (cross-faded) and an event recipe (its tail folded round).
    for (const char* line : {"sound/w.wav loop=1 wind dur=2 cutoff=900 + crackle dur=2 density=200",
                             "sound/h.wav loop=1 heartbeat bpm=90 beats=2 + chime notes=C5 decay=0.5",
                             "music/l.wav loop=1 music bars=2 tempo=150 drums=march"}) {
        Entry e = OneEntry(line);
        Audio a;
        ASSERT_EQ(RenderEntry(e, a), "") << line;
        // The loop is exactly as long as its recipe, not its ring-out.
        double nominal = 0;
        for (const Layer& l : e.layers) nominal = std::max(nominal, l.delay + l.gen->length(l.params));
        EXPECT_EQ(a.Frames(), static_cast<std::size_t>(nominal * e.options.rate + 0.5)) << line;
        float largest = 0;
        for (std::size_t i = 1; i < a.data.size(); ++i)
            largest = std::max(largest, std::abs(a.data[i] - a.data[i - 1]));
        EXPECT_LE(std::abs(a.data.front() - a.data.back()), largest) << line;
        // The start is not silent: the head was mixed with what rang on past the end.
        EXPECT_GT(std::abs(a.data[10]) + std::abs(a.data[200]) + std::abs(a.data[400]), 0.0f) << line;
    }
}

// Why a file fails the offset check, or empty. A steady offset (a wave that is not symmetric
// about zero, held through a piece) shows in the mean of the samples whatever the length,
// and costs headroom and a click where the sound starts and is cut. Noise with a low rumble
// has a mean of its own that evens out only over time (brown noise alone had put 0.036 of
// full scale into the fireball and 0.022 into the fire burst; one-sided bubbles 0.01 to
// 0.02 into the water sounds): the synthesiser takes the mean out of every file, so every
// file, effect or track, keeps its mean within 0.01 of full scale (40 dB down).
std::string OffsetFault(const Entry& e) {
    Audio a;
    std::string err = RenderEntry(e, a);
    if (!err.empty()) return err;
    const double seconds = static_cast<double>(a.Frames()) / e.options.rate;
    const double limit = 0.01;
    for (int c = 0; c < a.channels; ++c) {
        double sum = 0;
        for (std::size_t i = c; i < a.data.size(); i += a.channels) sum += a.data[i];
        double mean = sum / static_cast<double>(a.Frames());
        if (std::abs(mean) >= limit)
            return "channel " + std::to_string(c) + " averages " + std::to_string(mean) + " over " +
                   std::to_string(seconds) + " s";
    }
    return "";
}

TEST(SoundSynth, NoSoundOrTrackCarriesASteadyOffset) {
    Manifest m = RealManifest();
    ASSERT_TRUE(m.errors.empty()) << m.errors.front();
    // Every file of the manifest, rendered on a few threads as the tool does.
    std::vector<std::string> faults(m.entries.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < m.entries.size();) faults[i] = OffsetFault(m.entries[i]);
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < std::clamp(std::thread::hardware_concurrency(), 1u, 4u); ++t) pool.emplace_back(work);
    for (std::thread& t : pool) t.join();
    for (std::size_t i = 0; i < m.entries.size(); ++i) EXPECT_EQ(faults[i], "") << m.entries[i].path;

    // The pulse wave, high for a quarter of its period, averages zero only because the
    // oscillator lifts it: from +1 and -1 it would average -0.4 here.
    Entry pulse = OneEntry("sound/p.wav tone notes=A3 wave=pulse dur=0.5 attack=0 release=0");
    EXPECT_EQ(OffsetFault(pulse), "");
    Audio a;
    ASSERT_EQ(RenderEntry(pulse, a), "");
    float lo = 0, hi = 0;
    for (float v : a.data) lo = std::min(lo, v), hi = std::max(hi, v);
    // High a quarter of the time at 1.5, low the rest at -0.5, scaled to the 0.8 peak.
    EXPECT_NEAR(hi, 0.8f, 0.01f);
    EXPECT_NEAR(lo, -0.8f / 3, 0.02f);
}

} // namespace

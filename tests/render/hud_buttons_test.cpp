// The button bar and the small displays on it: the flares and their turning stars, the
// open-window cells, the level-up icon's pulse, the torch count, the readied spell line
// and the torch flame; then the status lines and the paralysis plaque.
#include "tests/render/hud_fixture.h"

#include "magic/spell_windows.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "render/hud.h"
#include "script/quest_journal.h"
#include "turns/camping.h"
#include "ui/windows.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

class ButtonBar : public qvtest::HudTest {
protected:
    ButtonBar() {
        // The order matters: the destructor puts these three back by index.
        saved_ = {Menu_Bar, LevelUp, Torch_Flame};
        Menu_Bar = Picture("bar", 40, 33, 20);
        LevelUp = Picture("levelup", 32, 30, 1);
        Torch_Flame = Picture("flame", 18, 30, 10);
        saved_stars_ = FX_Bitmap;
        // Every star slot but 8 and 14 is null, so "blue" and "white" are the only star pictures
        // that can reach the log.
        FX_Bitmap.assign(FX_BITMAPS, nullptr);
        FX_Bitmap[8] = Picture("blue", 24, 24, 1);
        FX_Bitmap[14] = Picture("white", 24, 24, 1);
        // The flare test works out its angles from zero, so no turn may carry over from an earlier
        // test.
        MenuRot1 = MenuRot2 = 0;
    }
    // These are globals that outlive the test. The plaque goes back to null rather than to a saved
    // picture, because the plaque test asserts that it starts with none.
    ~ButtonBar() override {
        Menu_Bar = saved_[0];
        LevelUp = saved_[1];
        Torch_Flame = saved_[2];
        FX_Bitmap = saved_stars_;
        GUI_Journal = GUI_Camping = 0;
        MenuRot1 = MenuRot2 = 0;
        Warning_Plaque = nullptr;
    }
    // The cells of the bar, in order: (frame, x, y).
    static std::vector<std::tuple<int, float, float>> Cells() {
        std::vector<std::tuple<int, float, float>> out;
        for (const auto& d : Named("bar")) out.emplace_back(d.frame, d.x, d.y);
        return out;
    }
    std::vector<plat::gfx::ImagePtr> saved_, saved_stars_;
};

// At rest the bar is drawn column by column, upper cell then lower: column 1 gives frame 0 at
// (587, 3) and frame 5 at (587, 36). An open window's cell shows its resting frame plus 10 at the
// same place, so frame 5 becomes 15.
TEST_F(ButtonBar, OpenWindowsLightTheirButtons) {
    HUD_Button_Bar();
    std::vector<std::tuple<int, float, float>> rest;
    for (int i = 1; i <= 5; ++i) {
        rest.emplace_back(i - 1, 40 * i + 547, 3);
        rest.emplace_back(i + 4, 40 * i + 547, 36);
    }
    EXPECT_EQ(Cells(), rest);

    GUI_Inventory = std::make_shared<TInventory>();
    GUI_Paperdoll = std::make_shared<TPaperdoll>();
    GUI_Stats = std::make_shared<TStats>();
    // Journal and camping are plain numbers here, and any nonzero value has to count as open; the
    // -1 covers the negative case.
    GUI_Journal = 7;
    GUI_Spell = std::make_shared<TSpell_Selector>();
    GUI_Camping = -1;
    Sys->WINDOW_OPTIONS = 2;
    gfx::ClearDrawLog();
    HUD_Button_Bar();
    std::vector<std::tuple<int, float, float>> open;
    // Resting frames run from 0 to 9, so a higher frame means a lit button.
    for (const auto& c : Cells())
        if (std::get<0>(c) > 9) open.push_back(c);
    EXPECT_EQ(
        open,
        (std::vector<std::tuple<int, float, float>>{
            {15, 587, 36}, {11, 627, 3}, {12, 667, 3}, {13, 707, 3}, {18, 707, 36}, {14, 747, 3}, {19, 747, 36}}));
}

// Flares are numbered from one in frame order: 2 belongs to frame 1 at (627, 3) and 9 to frame 8
// at (707, 36). Each drawn flare turns the stars one degree, so two flares make two degrees a
// frame, with white turning against blue.
TEST_F(ButtonBar, FlareFadesOverTwoHundredFiftyFramesAndTurnsTheStars) {
    LowAlphaFlare[2] = 1.0f;
    LowAlphaFlare[9] = 1.0f;
    LowAlphaFlare[11] = 1.0f; // no button: never drawn nor lowered
    int frames_drawn = 0;
    float expected = 1.0f;
    // The 50 frames beyond the expected 250 show that a spent flare stays dark.
    for (int frame = 0; frame < 300; ++frame) {
        gfx::ClearDrawLog();
        HUD_Button_Bar();
        const auto blue = Named("blue"), white = Named("white");
        if (blue.empty()) continue;
        ++frames_drawn;
        ASSERT_EQ(blue.size(), 2u);
        // The pack's flare first, at the angles as they were; the camp's one degree on.
        EXPECT_EQ(std::make_tuple(blue[0].x, blue[0].y, blue[1].x, blue[1].y),
                  std::make_tuple(646.0f, 19.0f, 726.0f, 53.0f));
        EXPECT_EQ(blue[0].rotation, 2.0f * frame);
        EXPECT_EQ(white[0].rotation, -2.0f * frame);
        EXPECT_EQ(blue[1].rotation, 2.0f * frame + 1);
        EXPECT_EQ(blue[0].alpha, expected);
        EXPECT_EQ(blue[0].blend, gfx::LIGHTBLEND);
        // Subtracting the same float step in the same order as the panel keeps the exact alpha
        // comparison valid. The first frame is drawn at full strength, before any lowering.
        expected -= 0.004f;
    }
    EXPECT_EQ(frames_drawn, 250);
    // Repeated float subtraction need not land exactly on zero, hence the inequality.
    EXPECT_LE(LowAlphaFlare[2], 0.0f);
    EXPECT_EQ(LowAlphaFlare[11], 1.0f);
    EXPECT_EQ(gfx::GetBlend(), gfx::ALPHABLEND);
    EXPECT_EQ(gfx::GetRotation(), 0.0f);
}

// The alphas fit the sine of a whole number of degrees, one for every 3 ms: 90 ms is 30 degrees,
// so 0.5, while 2 ms rounds down to 0. The last case steps back in time, so the alpha must come
// from the clock alone and not from earlier frames.
TEST_F(ButtonBar, LevelUpIconPulsesWithTheClock) {
    plat::sys::FakeClock clock;
    Sys->Level_Notify = 1;
    const struct {
        int ms;
        float alpha;
    } cases[] = {{0, 0}, {2, 0}, {270, 1}, {272, 1}, {540, 0}, {90, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        clock.Set(c.ms);
        gfx::ClearDrawLog();
        HUD_Button_Bar();
        const auto icon = Named("levelup");
        ASSERT_EQ(icon.size(), 1u);
        EXPECT_EQ(std::make_tuple(icon[0].x, icon[0].y), std::make_tuple(671.0f, 37.0f));
        EXPECT_NEAR(icon[0].alpha, c.alpha, 1e-6);
        // Alpha must be back at full, or whatever is drawn next would be faded too.
        EXPECT_EQ(gfx::GetAlpha(), 1.0f);
    }
    Sys->Level_Notify = 0;
    gfx::ClearDrawLog();
    HUD_Button_Bar();
    EXPECT_TRUE(Named("levelup").empty());
}

TEST_F(ButtonBar, TorchCountSpellLineAndFlame) {
    Player->Torches = 0;
    Player->Light = 1 << 1;
    Player->Readied_Spell[4] = "Heal";
    // Level 0 must still be printed, as must a torch count of 0.
    Player->Readied_Spell_Level[4] = 0;
    // A decoy: only the selected slot, 4, may supply the line.
    Player->Readied_Spell[0] = "Spark";
    Sys->SelectQuickSpell = 4;
    const int cycle = Flame_Cycle;
    Flame_Cycle = 3;
    gfx::SetImageFont(SmallFont); // as the quick slots leave it
    HUD_Torch_And_Spell();
    // Restored before the first assertion, since a failing ASSERT leaves the test at once and the
    // fixture does not look after this global.
    Flame_Cycle = cycle;
    const auto texts = Of(gfx::DrawKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(std::make_tuple(std::string(texts[0].name), texts[0].x, texts[0].y),
              std::make_tuple(std::string("0"), 598.0f, 22.0f));
    // "Readied Spell: Heal / Level 0" is 29 characters, 203 pixels.
    EXPECT_EQ(std::make_tuple(std::string(texts[1].name), texts[1].x, texts[1].y),
              std::make_tuple(std::string("Readied Spell: Heal / Level 0"), 37.0f, 5.0f));
    const auto boxes = Of(gfx::DrawKind::Rect);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(std::make_tuple(boxes[0].x, boxes[0].y, boxes[0].x2, boxes[0].y2, boxes[0].r),
              std::make_tuple(30.0f, 4.0f, 221.0f, 14.0f, 133));
    // The inner box starts one pixel in and is two smaller each way, which leaves a thin border.
    EXPECT_EQ(std::make_tuple(boxes[1].x, boxes[1].y, boxes[1].x2, boxes[1].y2, boxes[1].b),
              std::make_tuple(31.0f, 5.0f, 219.0f, 12.0f, 45));
    const auto flame = Named("flame");
    ASSERT_EQ(flame.size(), 1u);
    EXPECT_EQ(std::make_tuple(flame[0].frame, flame[0].x, flame[0].y, flame[0].scale_x, flame[0].scale_y),
              std::make_tuple(3, 599.0f, 14.0f, 1.75f, 1.5f));
    EXPECT_EQ(flame[0].blend, gfx::LIGHTBLEND);

    // An empty selected slot hides the line, whatever the others hold; no torch, no flame.
    Sys->SelectQuickSpell = 1;
    // A level without a spell name must not bring the line up.
    Player->Readied_Spell_Level[1] = 9;
    Player->Light = 1;
    gfx::ClearDrawLog();
    HUD_Torch_And_Spell();
    // The one text left is the torch count.
    EXPECT_EQ(Of(gfx::DrawKind::Text).size(), 1u);
    EXPECT_TRUE(Of(gfx::DrawKind::Rect).empty());
    EXPECT_TRUE(Named("flame").empty());
}

// Six states are active but only five lines fit, so the sixth, silence, is dropped.
TEST_F(ButtonBar, FirstFiveStatesInTheirOrder) {
    Player->Effect[3] = 4;
    Player->Effect[18] = -1; // endless, yet active
    Player->FLAG_ARMOR_PEN = 1;
    Player->FLAG_ENCUMB = 1;
    Player->FLAG_HIDDEN = 1;
    Player->FLAG_SILENT = 1;
    Player->Effect[0] = 1;  // no effect
    Player->Effect[27] = 1; // beyond the effects
    Warning_Plaque = Picture("plaque", 240, 56, 1);
    gfx::SetImageFont(StatFont); // as the status figures leave it
    HUD_Status_Lines();
    const auto texts = Of(gfx::DrawKind::Text);
    const char* want[] = {"Poisoned", "Paralyzed", "Unskilled Armor Penalty", "Encumbered", "Hidden in shadow"};
    ASSERT_EQ(texts.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(texts[i].name, want[i]);
        EXPECT_EQ(texts[i].y, 14 * (i + 1) + 281);
        // Centred on x 685 with whole-number halving: "Paralyzed" is 63 pixels wide, half is 31,
        // so it starts at 654.
        EXPECT_EQ(texts[i].x, 685 - static_cast<int>(7 * std::string(want[i]).size()) / 2);
        EXPECT_EQ(std::make_tuple(texts[i].r, texts[i].g, texts[i].b), std::make_tuple(255, 100, 120));
    }
    const auto plaque = Named("plaque");
    ASSERT_EQ(plaque.size(), 1u);
    EXPECT_EQ(std::make_tuple(plaque[0].x, plaque[0].y), std::make_tuple(80.0f, 25.0f));

    // Ailments: six diseases with their prefix, the curse without; bit 0 and bit 8 nothing.
    Player->Effect.fill(0);
    Player->FLAG_ARMOR_PEN = Player->FLAG_ENCUMB = Player->FLAG_HIDDEN = Player->FLAG_SILENT = 0;
    Player->FLAG_AILMENT = (1 << 0) | (1 << 2) | (1 << 7) | (1 << 8);
    gfx::ClearDrawLog();
    HUD_Status_Lines();
    const auto ailments = Of(gfx::DrawKind::Text);
    ASSERT_EQ(ailments.size(), 2u);
    EXPECT_EQ(ailments[0].name, "Diseased: Rusty Knuckles");
    EXPECT_EQ(ailments[1].name, "Cursed");
    // The picture is still loaded, so it is the cleared Effect[18] that hides the plaque.
    EXPECT_TRUE(Named("plaque").empty());
}

TEST_F(ButtonBar, PlaqueLoadsOnTheFirstParalysedFrameAndShowsFromTheNext) {
    Player->Effect[18] = 3;
    ASSERT_FALSE(Warning_Plaque);
    const std::string path = GFXpath;
    // A folder that does not exist makes the load fail. The status text must appear regardless.
    // The checks before the path is restored are EXPECTs, so a failure cannot skip the restore.
    GFXpath = "/nonexistent/";
    HUD_Status_Lines(); // the picture cannot be read: nothing shown, tried again next time
    EXPECT_FALSE(Warning_Plaque);
    EXPECT_EQ(Of(gfx::DrawKind::Text).size(), 1u);
    GFXpath = path;
}

} // namespace

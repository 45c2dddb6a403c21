// The editor driven as a player drives it, with input scheduled by frame: a new character
// made from the dice to the last question, a level-up, and the premade characters.
#include "chargen/character_creator.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "items/item.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "shell/system.h"
#include "tests/chargen/editor_fixture.h"
#include "tests/support/map_in_view.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;
namespace input = plat::input;

class EditorPlay : public qvtest::EditorTest {
protected:
    // The clock runs 40 ms a frame, so the dice come to rest within the first 30 frames.
    void Run_Clock(qvtest::ScheduledInput& in) {
        in.OnFrame([this](int) { clock_.Advance(40); });
    }
    // Typed on frames from `frame` on, one character a frame.
    static void Type_Name(qvtest::ScheduledInput& in, int frame, const std::string& name) {
        for (std::size_t i = 0; i < name.size(); ++i) in.At(frame + static_cast<int>(i)).Type(name[i]);
    }
    // The green arrow clicked on `frame`; skill points and attribute points left both kept,
    // then the last question answered yes.
    static void Accept_Keeping_Points(qvtest::ScheduledInput& in, int frame) {
        Click_At(in, frame, 660, 380);
        in.NextModal().At(1).Type('s');
        in.NextModal().At(1).Type('s');
        in.NextModal().At(1).Type('y');
    }
};

TEST_F(EditorPlay, ANewCharacterFromTheDiceToTheLastQuestion) {
    // Every die shows 4: each attribute rolls 10.
    plat::sys::ScriptedRandom dice(std::vector<int>(400, 4));
    qvtest::ScheduledInput in;
    Run_Clock(in);
    Click_At(in, 40, 140, 178); // origin row 3, "Rifter"
    Click_At(in, 44, 240, 178); // axiom row 3, "Virtuous"
    Click_At(in, 48, 340, 145); // class row 1, "Fighter"
    Click_At(in, 52, 380, 395); // list of all skills, row 9: Lore, learned for 3
    Click_At(in, 56, 380, 395); // raised for 1
    Click_At(in, 60, 380, 370); // row 7: Dodge, learned for 3
    Click_At(in, 64, 535, 150); // Strength's Up button
    Click_At(in, 68, 440, 205); // NEXT under the portrait
    Type_Name(in, 72, "Aldric");
    Accept_Keeping_Points(in, 80);

    EXPECT_EQ(Character_Creator(1), 0);

    ASSERT_TRUE(Player);
    const TEntity& p = *Player;
    EXPECT_EQ(in.ModalsOpened(), 3);
    EXPECT_EQ(p.Origin, "Rifter");
    EXPECT_EQ(p.Axiom, "Virtuous");
    EXPECT_EQ(p.Class, "Fighter");
    EXPECT_EQ(p.Name, "Aldric");
    EXPECT_EQ(p.Portrait, 1);
    // Rolled 10 each; Rifter +2 Perception and +1 Wisdom; one point into Strength.
    const std::array<int, 9> att = {0, 11, 10, 10, 10, 10, 11, 12, 10};
    for (std::size_t i = 1; i <= 8; ++i) EXPECT_EQ(p.ATTRIBUTE[i], att[i]) << "attribute " << i;
    EXPECT_EQ(p.SKILL[SK_LORE], 2);
    EXPECT_EQ(p.SKILL[SK_DODGE], 1);
    EXPECT_EQ(p.SKILL[SK_SWORDS], 1) << "the Fighter's free level";
    EXPECT_EQ(p.Available_Skill_Points, 20 - 3 - 1 - 3);
    EXPECT_EQ(p.Available_Attribute_Points, 14);
    EXPECT_EQ(p.GROSS_HP, 2 * 10 + 11);
    EXPECT_EQ(p.GROSS_MP, 2 * 12 + 10);
    EXPECT_EQ(p.Current_HP, p.MAX_HP);
    EXPECT_EQ(p.Current_MP, p.MAX_MP);
    EXPECT_EQ(p.Current_Level, 1);
    EXPECT_EQ(Player_Inventory[SLOT_TORSO]->Description, "Traveler's Shirt");
    EXPECT_EQ(Player_Inventory[SLOT_LEGS]->Description, "Commoner's Pants");
    EXPECT_EQ(Sys->Game_Prepared, 1);
    EXPECT_EQ(Sys->WINDOW_CHARED, 0);
}

TEST_F(EditorPlay, EscAbandonsANewCharacterOnYes) {
    qvtest::ScheduledInput in;
    in.At(3).Type(27);
    in.NextModal().At(1).Type('n'); // "No" changes nothing
    in.At(10).Type(27);
    in.NextModal().At(1).Type('y');
    EXPECT_EQ(Character_Creator(1), 0);
    EXPECT_EQ(in.ModalsOpened(), 2);
    EXPECT_EQ(Sys->Game_Prepared, 0);
    EXPECT_EQ(Sys->WINDOW_CHARED, 0);
}

TEST_F(EditorPlay, ALevelUpOfTwoLevelsSpendsItsPointsAndAddsItsGains) {
    Player = std::make_shared<TEntity>();
    TEntity& p = *Player;
    p.Name = "Brannoc";
    p.Origin = "Nor'lander";
    p.Axiom = "Agnostic";
    p.Class = "Fighter";
    p.ATTRIBUTE = {0, 15, 12, 14, 11, 12, 10, 10, 12};
    p.SKILL[SK_SWORDS] = 2;
    p.Current_Level = 1;
    p.Current_XP = TEntity::Experience_Levels(3);
    p.GROSS_HP = 40;
    p.GROSS_MP = 20;
    p.X = 50, p.Y = 100;
    p.Tile = TileAt(50, 100);
    qvtest::Use_Standing_View_Window(*Sys);
    qvtest::View_On_Player();

    qvtest::ScheduledInput in;
    in.OnFrame([&](int f) {
        // The pools are granted before the first frame: 3 points a level of each kind.
        if (f == 1) {
            EXPECT_EQ(p.Available_Attribute_Points, 6);
            EXPECT_EQ(p.Available_Skill_Points, 6);
        }
    });
    Click_At(in, 3, 150, 270);  // the known list's first row: Swords, raised for 1
    Click_At(in, 7, 535, 198);  // Endurance's Up button
    Click_At(in, 11, 140, 178); // an origin: nothing in a level-up
    in.At(15).Type(27);         // Esc: the last question on the next frame
    in.NextModal().At(1).Type('y');

    EXPECT_EQ(Character_Creator(2), 0);

    EXPECT_EQ(p.Origin, "Nor'lander");
    EXPECT_EQ(p.SKILL[SK_SWORDS], 3);
    EXPECT_EQ(p.ATTRIBUTE[ATT_END], 15);
    EXPECT_EQ(p.Available_Skill_Points, 5);
    EXPECT_EQ(p.Available_Attribute_Points, 5);
    // hp (15 / 5 + 15 / 10) x 2 + 1 = 9; mp (10 / 5 + 12 / 10) x 2 - 1 = 5.
    EXPECT_EQ(p.GROSS_HP, 49);
    EXPECT_EQ(p.GROSS_MP, 25);
    EXPECT_EQ(p.Current_Level, 3);
    ASSERT_FALSE(Message_List.empty());
    std::string log;
    for (auto it = Message_List.rbegin(); it != Message_List.rend(); ++it) log += (*it)->TextLine + " ";
    EXPECT_NE(log.find("Brannoc's maximum Hit Points have increased by 9."), std::string::npos) << log;
    EXPECT_NE(log.find("Maximum Mana Points have increased by 5"), std::string::npos) << log;
    EXPECT_EQ(Sys->Game_Prepared, 0);
    EXPECT_EQ(Sys->WINDOW_CHARED, 0);
}

TEST_F(EditorPlay, FunctionKeysLoadTheFiveShippedCharacters) {
    Copy_Premades();
    const struct {
        int key;
        const char* name;
        const char* cls;
    } rows[] = {
        {input::KEY_F1, "Brannoc", "Fighter"},        {input::KEY_F1 + 1, "Sable", "Rogue"},
        {input::KEY_F1 + 2, "Ilvane", "Magick User"}, {input::KEY_F1 + 3, "Maren", "Healer"},
        {input::KEY_F1 + 4, "Rowan", "Ranger"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Sys->Game_Prepared = 0;
        Sys->Narrative_Exp[2] = 7;
        qvtest::ScheduledInput in;
        in.At(2).Type('x'); // a typed name is dropped with the rest
        in.At(4).KeyDown(r.key);
        EXPECT_EQ(Character_Creator(1), 0);
        input::ResetInput();
        ASSERT_TRUE(Player);
        EXPECT_EQ(Player->Name, r.name);
        EXPECT_EQ(Player->Class, r.cls);
        EXPECT_EQ(Player->Current_HP, Player->MAX_HP);
        EXPECT_GT(Player->MAX_HP, 0);
        EXPECT_EQ(Sys->Narrative_Exp[2], 0);
        EXPECT_EQ(Sys->Game_Prepared, 1);
    }
}

TEST_F(EditorPlay, AMissingPremadeFileIsReportedAndTheEditorStays) {
    // No data folder: F1 finds no file. The box is answered, the editing goes on, and the
    // character is then abandoned.
    qvtest::ScheduledInput in;
    in.At(4).KeyDown(input::KEY_F1);
    in.NextModal().At(1).Type('o');
    in.At(12).Type(27);
    in.NextModal().At(1).Type('y');
    plat::gfx::StartDrawLog();
    EXPECT_EQ(Character_Creator(1), 0);
    EXPECT_EQ(in.ModalsOpened(), 2);
    EXPECT_NE(Box_Text().find("The pre-made character data/fighter is missing or damaged and cannot be loaded."),
              std::string::npos)
        << Box_Text();
    EXPECT_EQ(Sys->Game_Prepared, 0);
    EXPECT_TRUE(Player->Name.empty()) << "the new record of the editor, not a half-read file";
}

TEST_F(EditorPlay, ACustomPortraitOfTheWrongSizeIsRefusedOnceBeforeTheFirstFrame) {
    const struct { int w, h, portrait, boxes; } rows[] = {{61, 60, 0, 1}, {60, 59, 0, 1}, {60, 60, 7, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.w) + " x " + std::to_string(r.h));
        plat::SavePixmapPNG(*plat::CreatePixmap(r.w, r.h), "mypic.png");
        qvtest::ScheduledInput in;
        int portrait_at_frame_1 = -1;
        in.OnFrame([&](int f) {
            if (f == 1) portrait_at_frame_1 = Player->Portrait;
        });
        if (r.boxes == 1) in.NextModal().At(1).Type('o');
        in.At(5).Type(27);
        in.NextModal().At(1).Type('y');
        plat::gfx::ClearDrawLog();
        plat::gfx::StartDrawLog();
        Character_Creator(1);
        plat::gfx::StopDrawLog();
        EXPECT_EQ(in.ModalsOpened(), r.boxes + 1);
        EXPECT_EQ(portrait_at_frame_1, r.portrait);
        const bool told = Box_Text().find("A custom character portrait mypic.png was found but cannot be used because "
                                          "the size of the image is wrong. Custom portraits must be 60 x 60 pixels in "
                                          "size.") != std::string::npos;
        EXPECT_EQ(told, r.boxes == 1);
    }
}

} // namespace

TEST_F(EditorPlay, ANameTypedWhileTheDiceRollIsKeptInASecondNewCharacter) {
    // Two new characters one after the other, as two new games from the main menu make
    // them; in the second the name is typed at once, while the dice still tumble.
    for (const std::string& name : {std::string("Aldric"), std::string("Brenna")}) {
        SCOPED_TRACE(name);
        qvtest::ScheduledInput in;
        Run_Clock(in);
        Type_Name(in, 2, name);
        Click_At(in, 40, 140, 178); // origin row 3
        Click_At(in, 44, 240, 178); // axiom row 3
        Click_At(in, 48, 340, 145); // class row 1
        Accept_Keeping_Points(in, 80);
        EXPECT_EQ(Character_Creator(1), 0);
        ASSERT_TRUE(Player);
        EXPECT_EQ(Player->Name, name);
    }
}

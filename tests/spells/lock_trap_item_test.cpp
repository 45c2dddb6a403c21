// Lock Melt against lock strengths by level, Trapkill's chance and its messages by chance,
// and Lore by rarity against the level.
#include "animation/screen_fx.h"
#include "creatures/entity_support.h"
#include "items/item.h"
#include "persistence/formats/tile_codes.h"
#include "shell/system.h"
#include "tests/spells/spell_fixture.h"

namespace {

using namespace qv;

// Runs the bodies of Lock Melt, Trapkill and Lore directly and compares what they leave behind:
// the lock, trap or rarity, the log lines with their style, the sounds and the screen effects.
// At_Chest builds the target for the two chest spells and keeps it in chest_ for the checks, while
// the Lore tests fill an inventory slot instead. The log and the sound cache are shared globals
// compared whole, so they are emptied between casts within a test wherever they are checked again.
// Every cast here returns true, even one that achieves nothing.
class LockTrapItem : public qvtest::SpellBodies {
protected:
    // Aim is given the cell but no creature; the chest itself is attached afterwards through XObj,
    // which must happen before the body runs. The returned reference goes straight into the body
    // under test.
    TSpell& At_Chest(const std::string& spell, int level, int lock, int trap) {
        chest_ = AddObject(5051, TCODE_CHEST, qvtest::WOOD_CHEST);
        chest_->Lock = lock;
        chest_->Trap = trap;
        TSpell& cast = Aim(spell, level, nullptr, 5051);
        cast.XObj = chest_;
        return cast;
    }
    // The chest of the latest At_Chest call. A new call replaces it, so the checks on it belong
    // before the next cast.
    TTInfoPtr chest_;
};

// The pairs straddle the limit, which fits 7 x level + 5: level 1 melts 12 but not 13, level 2
// melts 19 but not 20, level 6 melts 47 but not 48. The limit itself still melts.
TEST_F(LockTrapItem, LockMeltByStrengthAndLevel) {
    const std::string melted = "The lock begins glowing red until it melts into globs of molten metal!";
    const struct {
        int level, lock;
        bool melts;
    } rows[] = {{1, 12, true}, {1, 13, false}, {2, 19, true}, {2, 20, false},
                {6, 47, true}, {6, 48, false}, {6, 99, false}};
    for (const auto& row : rows) {
        // Each row puts its chest on the same cell, and the sparks there are counted, so the
        // leftovers of the row before have to go first.
        ClearWorldKeepPlayer();
        Message_List.clear();
        SoundCache.clear();
        EXPECT_TRUE(Spell_Lock_Melt(At_Chest("Lock Melt", row.level, row.lock, 0)));
        // Melting sets the lock to 0 outright; a spell too weak leaves the strength as it was and
        // does not wear it down.
        EXPECT_EQ(chest_->Lock, row.melts ? 0 : row.lock) << row.level << " on " << row.lock;
        if (row.melts) {
            EXPECT_EQ(StyleOf(melted), MSG_STORY);
            EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_Positive", "SFX_Lock_Open"}));
            EXPECT_EQ(EffectsNamed("Sparks", 5051), 1);
        } else {
            const std::string weak = "Although the lock begins to glow red, casting the spell at level " +
                                     std::to_string(row.level) + " was not enough to melt it.";
            EXPECT_EQ(Log(), std::vector<std::string>{weak});
            EXPECT_EQ(StyleOf(weak), MSG_WARN);
            EXPECT_EQ(Sounds(), std::vector<std::string>{"SFX_Negative"});
        }
    }
    Message_List.clear();
    SoundCache.clear();
    // Strength 0 means not locked. It lies under the level 3 limit of 26, yet it must be told
    // apart from a melted lock, with its own line and the failure sound.
    EXPECT_TRUE(Spell_Lock_Melt(At_Chest("Lock Melt", 3, 0, 0)));
    EXPECT_EQ(Log(), std::vector<std::string>{"This object is not locked, so this spell had no effect."});
    EXPECT_EQ(Sounds(), std::vector<std::string>{"SFX_Spellfail"});
}

// The chances noted in the rows fit 15 x level - 5 x trap: level 2 on trap 3 gives 30 - 15 = 15,
// level 6 on trap 8 gives 90 - 40 = 50. A draw up to and including the chance removes the trap, so
// 15 succeeds and 16 fails. The chance also picks the failure's line: nothing below 0, one text at
// 0, another at 10, and the plain call to try again at 15 and 50.
TEST_F(LockTrapItem, TrapkillByChance) {
    const std::string disarmed = "This trap has been successfuly disarmed!";
    const std::string none = "There seemed to be absolutly no effect upon the trap at this casting level. Try casting "
                             "the spell at a higher lever.";
    const std::string again = "The trap was not disabled on this attempt! Try casting the spell again.";
    const struct {
        int level, trap, draw;
        bool removed;
        std::string text; // the failure's line; empty for none
        int style;
    } rows[] = {
        {1, 3, 1, false, none, MSG_WARN}, // chance 0
        {1, 4, 1, false, "", 0},          // chance below 0: the sounds alone
        {1, 8, 1, false, "", 0},
        {1, 1, 10, true, "", 0}, // chance 10
        {1, 1, 11, false,
         "Casting this spell at level 1 had very little effect on this trap. Try casting the spell again, perhaps at "
         "a higher level.",
         MSG_WARN},
        {2, 4, 11, false,
         "Casting this spell at level 2 had very little effect on this trap. Try casting the spell again, perhaps at "
         "a higher level.",
         MSG_WARN},              // chance 10
        {6, 8, 50, true, "", 0}, // chance 50
        {6, 8, 51, false, again, MSG_HARM},
        {2, 3, 15, true, "", 0}, // chance 15
        {2, 3, 16, false, again, MSG_HARM},
    };
    for (const auto& row : rows) {
        ClearWorldKeepPlayer();
        Message_List.clear();
        SoundCache.clear();
        // The script holds the one value that decides the row. It is installed before the cast and
        // lives only for this pass of the loop, so the next row starts with its own draw.
        plat::sys::ScriptedRandom rng({row.draw});
        EXPECT_TRUE(Spell_Trapkill(At_Chest("Trapkill", row.level, 0, row.trap)));
        const std::string at = std::to_string(row.level) + " on trap " + std::to_string(row.trap);
        EXPECT_EQ(chest_->Trap, row.removed ? 0 : row.trap) << at;
        if (row.removed) {
            EXPECT_EQ(Log(), std::vector<std::string>{disarmed}) << at;
            EXPECT_EQ(StyleOf(disarmed), MSG_STORY);
            EXPECT_EQ(Sounds(), std::vector<std::string>{"SFX_Positive"}) << at;
            EXPECT_EQ(EffectsNamed("Flare Burst", 5051), 1) << at;
        } else {
            // An empty text demands an empty log, not merely the absence of a known line.
            EXPECT_EQ(Log(), row.text.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.text}) << at;
            if (!row.text.empty()) {
                EXPECT_EQ(StyleOf(row.text), row.style) << at;
            }
            // Failing sounds the same at every chance in the table; only the line differs.
            EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_Disarm_Fail", "SFX_Negative"})) << at;
        }
    }
    Message_List.clear();
    // Trap 0 is answered before any chance matters: by the sum above, level 2 would otherwise have
    // 30.
    EXPECT_TRUE(Spell_Trapkill(At_Chest("Trapkill", 2, 0, 0)));
    EXPECT_EQ(Log(), std::vector<std::string>{"This object is not trapped, so this spell had no effect."});
}

// An item is identified when its rarity does not exceed the level, and its rarity then becomes 1.
// Level 3 therefore learns rarity 3 and leaves 4 untouched.
TEST_F(LockTrapItem, LoreByRarityAgainstTheLevel) {
    Sys->GameOption[2] = 0; // the flare over the slot shows at high detail only
    const std::string known = "The spell was able to identify this rare item.";
    const std::string higher = "You will need to cast this spell at a higher level to determine what this item is.";
    const struct {
        int level, rarity, after;
        const std::string& text;
    } rows[] = {{3, 3, 1, known}, {3, 4, 4, higher}, {2, 2, 1, known}, {6, 5, 1, known}, {1, 2, 2, higher}};
    for (const auto& row : rows) {
        Message_List.clear();
        SoundCache.clear();
        // The check below reads the front of the list, so effects of an earlier row must be gone.
        TScreenFX::List.clear();
        auto item = std::make_shared<TItem>();
        item->Description = "Dusty Ring";
        item->Rarity = row.rarity;
        Player_Inventory[20] = item;
        TSpell& cast = Aim("Lore", row.level);
        // The body takes the slot from XItem and the place of its flare from ItemX and ItemY. The
        // odd numbers make it plain that the position comes from the record.
        cast.XItem = 20;
        cast.ItemX = 612;
        cast.ItemY = 233;
        EXPECT_TRUE(Spell_Lore(cast));
        EXPECT_EQ(item->Rarity, row.after) << row.level << " on " << row.rarity;
        EXPECT_EQ(Log(), std::vector<std::string>{row.text});
        EXPECT_EQ(StyleOf(row.text), MSG_STORY);
        // Sound, style and flare are the same whether the item is identified or not; only the line
        // and the rarity tell the two apart.
        EXPECT_EQ(Sounds(), std::vector<std::string>{"Spell_Lore"});
        ASSERT_FALSE(TScreenFX::List.empty());
        EXPECT_EQ(TScreenFX::List.front()->X, 612);
        EXPECT_EQ(TScreenFX::List.front()->Y, 233);
    }
}

TEST_F(LockTrapItem, LoreWithoutAnItemLearnsNothing) {
    // A script's cast names no slot: nothing there to identify, and nothing claimed.
    Player_Inventory[0] = std::make_shared<TItem>();
    // The item put in slot 0 is a lure: its rarity of 0 is below level 3, so a body that took a
    // missing slot for slot 0 would raise it to 1 and log a line. The sound is played all the
    // same.
    EXPECT_TRUE(Spell_Lore(Aim("Lore", 3)));
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(Player_Inventory[0]->Rarity, 0);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Spell_Lore"});
}

} // namespace

// A small world for the creature tests: a fresh system object with the standing view
// window, an empty 100 x 200 map, a player at column 50, row 100 with the view on him and
// an empty pack, no creatures, messages or effects, and frames drawn without rasterising. The game's reset puts
// everything back afterwards (GameTest).
#pragma once

#include "animation/effects.h"
#include "creatures/entity.h"
#include "items/item.h"
#include "tests/support/game_test.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qvtest {

constexpr int HERO_TILE = qv::TileAt(50, 100);

class CreatureTest : public GameTest {
protected:
    CreatureTest();
    ~CreatureTest() override;

    // Puts a new item of that description into a slot of the pack.
    qv::TItemPtr Equip(int slot, const std::string& description, int skill_req = 0);
    // A creature built by hand (no sheet): 10 hit points, 8 directions of 15 frames,
    // standing on `tile` with its zones filled; added to Entity_List when `listed`.
    std::shared_ptr<qv::TEntity> Creature(int id, int tile, bool listed = true);

    // The texts of the message log, oldest first.
    std::vector<std::string> Texts() const;
    // The style of the newest line with that exact text; 0 when there is none.
    int StyleOf(const std::string& text) const;
    // How many effects of that name were started within the player's reach since the test
    // began or the effect log was last cleared, and the variant of the last one.
    int Effects(const std::string& name) const;
    int LastVariant(const std::string& name) const;

    std::shared_ptr<qv::TEntity> hero_;
};

// Registers the game's own creature sheet (content/embedded/entities.csv) as the embedded
// "incbin/entities.csv", once per run; the factory reads it from there.
void Use_Content_Sheet();
// Puts a sprite sheet for number g into Entity_Sprite, so the factory loads none.
void Fake_Sprite(int g);

} // namespace qvtest

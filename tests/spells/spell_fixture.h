// The spell bodies' tests: the world tests' player on his map, the spell table read, and a
// cast record made as the start of a cast leaves it, so that a body can be run alone.
#pragma once

#include "content/catalogue.h"
#include "magic/casting/spell_bodies.h"
#include "magic/spell.h"
#include "shell/sound_effects.h"
#include "tests/world/play_fixture.h"
#include "world/map_geometry.h"

#include <climits>
#include <string>
#include <vector>

namespace qvtest {

// A wooden chest's picture: it takes damage, at half the blow.
constexpr int WOOD_CHEST = qv::OBJ_CHEST_WOOD.spans[0][0];

class SpellBodies : public PlayTest {
protected:
    SpellBodies() {
        if (qv::Master_Spell.empty()) qv::Read_Spell_Table();
    }

    // Casting_Spell as the start of a cast fills it: the spell at that level, aimed at the
    // creature (its tile as the target tile) or else at the tile.
    static qv::TSpell& Aim(const std::string& name, int level, const qv::TEntityPtr& target = nullptr, int tile = 0) {
        qv::Casting_Spell = qv::TSpell::Fetch_Spell(name, level);
        EXPECT_TRUE(qv::Casting_Spell) << name;
        if (!qv::Casting_Spell) qv::Casting_Spell = std::make_shared<qv::TSpell>();
        qv::TSpell& cast = *qv::Casting_Spell;
        cast.XEntity = target;
        cast.XTile = target ? target->Tile : tile;
        return cast;
    }

    // The sounds asked for since the test began, each once, in the order first asked.
    static std::vector<std::string> Sounds() {
        std::vector<std::string> out;
        for (const auto& s : qv::SoundCache) out.push_back(s.file);
        return out;
    }
    static bool Sounded(const std::string& name) {
        for (const auto& s : qv::SoundCache)
            if (s.file == name) return true;
        return false;
    }
    // The style of the newest line with that text; 0 when there is none.
    static int StyleOf(const std::string& text) {
        for (const auto& m : qv::Message_List)
            if (m->TextLine == text) return m->style;
        return 0;
    }

    // The tile farthest from the player at most `limit` pixels away, and the nearest one
    // more than `limit` away (on the player's half of the map, off his own tile).
    static int Farthest_Within(int limit) { return Tile_By_Distance(limit, true); }
    static int Nearest_Beyond(int limit) { return Tile_By_Distance(limit, false); }

private:
    static int Tile_By_Distance(int limit, bool within) {
        int best = 0;
        int best_d = within ? -1 : INT_MAX;
        for (int t = 1; t < qv::MAP_TILES; ++t) {
            if (t == qv::Player->Tile) continue;
            const int d = qv::Distance(qv::Player->Tile, t);
            if (within ? d <= limit && d > best_d : d > limit && d < best_d) {
                best = t;
                best_d = d;
            }
        }
        return best;
    }
};

} // namespace qvtest

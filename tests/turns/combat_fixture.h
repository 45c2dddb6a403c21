// The combat tests: a system object, a player and creatures made in code, and the fight on
// tiles out of the player's sight, so that no particle effect draws from the scripted
// random numbers; Hear_The_Fight brings it into his hearing, still out of his sight.
#pragma once

#include "animation/effect_log.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "platform/sys.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "tests/support/game_test.h"
#include "turns/combat.h"
#include "ui/message_log.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qvtest {

using Draws = std::vector<std::pair<int, int>>;

// A logged line and its style.
struct Line {
    std::string text;
    int style = 0;
    bool operator==(const Line&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Line& l) {
    return os << '"' << l.text << "\" (" << l.style << ')';
}

class CombatTest : public GameTest {
protected:
    // Where the fight takes place: column 50, row 50, and its neighbours.
    static constexpr int FIGHT = 5050;

    CombatTest() {
        qv::Sys = std::make_shared<qv::TSystem>();
        qv::Sys->TGTicks = 500;
        qv::Player = Being(0, "Tester", FIGHT);
        // His eyes and ears are far from the fight.
        qv::Player->X = 0;
        qv::Player->Y = 0;
        qv::Start_Effect_Log();
    }
    ~CombatTest() override { qv::Stop_Effect_Log(); }

    // A ready being in good health on the tile, in the light.
    static qv::TEntityPtr Being(int id, const std::string& name, int tile) {
        auto e = std::make_shared<qv::TEntity>();
        e->ID = id;
        e->Name = name;
        e->Action = qv::ACTION_READY;
        e->Current_HP = e->MAX_HP = 1000;
        e->Tile = tile;
        e->Lum = 100;
        return e;
    }

    // Eighteen rows above the fight the player hears its sounds (each placed sound draws
    // one real number for its pitch) but sees none of its particles.
    static void Hear_The_Fight() {
        qv::Player->X = 50;
        qv::Player->Y = 32;
    }

    // The item put in a slot of the pack.
    static qv::TItem& Put(int slot, const std::string& name, int skill = 0, int quantity = 1) {
        auto item = std::make_shared<qv::TItem>();
        item->Description = name;
        item->Skill_Req = skill;
        item->Quantity = quantity;
        qv::Player_Inventory[slot] = item;
        return *item;
    }

    // The log, oldest first.
    static std::vector<Line> Log() {
        std::vector<Line> out;
        for (auto it = qv::Message_List.rbegin(); it != qv::Message_List.rend(); ++it)
            out.push_back({(*it)->TextLine, (*it)->style});
        return out;
    }
    static std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (const Line& l : Log()) out.push_back(l.text);
        return out;
    }
    static bool Logged(const std::string& text) {
        for (const Line& l : Log())
            if (l.text == text) return true;
        return false;
    }
    static std::vector<std::string> Sounds() {
        std::vector<std::string> out;
        for (const auto& s : qv::SoundCache) out.push_back(s.file);
        return out;
    }
    static std::vector<std::string> Visuals() {
        std::vector<std::string> out;
        for (const auto& c : qv::Effect_Log()) out.push_back(c.Name + " " + std::to_string(c.Variant));
        return out;
    }

    // One attack with the scripted draws; the (min, max) of every integer draw it made.
    static Draws Attack(const qv::TEntityPtr& a, const qv::TEntityPtr& t, std::vector<int> values) {
        plat::sys::ScriptedRandom rnd(std::move(values));
        qv::AI_Attack(a, t);
        return rnd.Asked();
    }
};

} // namespace qvtest

// The creature pass's tests: a system object, a player standing in the middle of the
// map with the view on him, creatures made in code, and frames stepped as the main loop
// steps them (a frame is presented, then the pass runs).
#pragma once

#include "animation/creature_pass.h"
#include "creatures/entity.h"
#include "render/game_screen.h"
#include "shell/framework/tw_framework.h"
#include "shell/system.h"
#include "tests/support/game_test.h"
#include "turns/combat.h"
#include "world/map_model.h"

#include <memory>
#include <vector>

namespace qvtest {

class CreatureTest : public GameTest {
public:
    CreatureTest() {
        qv::Sys = std::make_shared<qv::TSystem>();
        qv::Sys->TGTicks = 1000;
        qv::Player = std::make_shared<qv::TEntity>();
        Place(*qv::Player, 50, 100);
        qv::Player->Action = qv::ACTION_READY;
        qv::Global_Map_HandleX = 42;
        qv::Global_Map_HandleY = 82;
        qv::Combat_Stand_In_Calls().clear();
    }
    ~CreatureTest() override { qv::Combat_Stand_In_Calls().clear(); }

    static void Place(qv::TEntity& e, int column, int row) {
        e.X = column;
        e.Y = row;
        e.Tile = qv::TileAt(column, row);
        e.UpdateZones();
    }

    // A ready creature of the kind on the map, standing on its cell, at the end of the list.
    static qv::TEntityPtr Creature(int id, int column, int row, int frame_count = 15) {
        auto e = std::make_shared<qv::TEntity>();
        e->ID = id;
        e->FrameCount = frame_count;
        e->Facing = 1;
        e->Current_HP = 100;
        e->MoveSpeed = 1.0f;
        e->AnimRate = 4;
        e->Action = qv::ACTION_READY;
        Place(*e, column, row);
        qv::SetBit(qv::Map_Tile[e->Tile].Flag, qv::TILE_OCCUPIED);
        qv::Entity_List.push_back(e);
        return e;
    }

    // What Entity_Turn does when it starts an attack: the action, the target and its tile,
    // and the frame it began in.
    static void Start(const qv::TEntityPtr& e, int action, const qv::TEntityPtr& target) {
        e->Action = action;
        e->Attk_Entity = target;
        e->Attk_Tile = target ? target->Tile : 0;
        e->Event_Point = qv::Sys->TGTicks;
    }

    // One frame of the main loop: the frame is presented, then the next pass runs.
    static void Frame() {
        ++qv::Sys->TGTicks;
        qv::Creature_Pass();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    // The frames in which the stand-ins were called, of one kind, by one attacker.
    static std::vector<int> Calls(qv::TCombat_Call::Kind kind, const qv::TEntityPtr& by) {
        std::vector<int> out;
        for (const auto& c : qv::Combat_Stand_In_Calls())
            if (c.What == kind && c.Attacker.lock() == by) out.push_back(c.TGTicks);
        return out;
    }
    // The targets of those calls.
    static std::vector<qv::TEntityPtr> Targets(qv::TCombat_Call::Kind kind, const qv::TEntityPtr& by) {
        std::vector<qv::TEntityPtr> out;
        for (const auto& c : qv::Combat_Stand_In_Calls())
            if (c.What == kind && c.Attacker.lock() == by) out.push_back(c.Target.lock());
        return out;
    }
};

} // namespace qvtest

// The creatures' stage tests: a system object in the creatures' stage, an empty map with
// the player standing at column 50, row 100 (his cell marked as the game marks it) and the
// view on him, and creatures made in code. Every pass is run as the main loop runs it, in
// the creatures' stage; the turn and frame counters are set by the test.
#pragma once

#include "creatures/entity.h"
#include "platform/gfx.h"
#include "shell/framework/tw_framework.h"
#include "shell/system.h"
#include "tests/support/game_test.h"
#include "tests/support/map_in_view.h"
#include "turns/entity_turn.h"
#include "ui/message_log.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qvtest {

class EntityTurnTest : public GameTest {
protected:
    static constexpr int HERO_COLUMN = 50;
    static constexpr int HERO_ROW = 100;
    static constexpr int TICKS = 5000;

    EntityTurnTest() {
        plat::gfx::SetRasterEnabled(false);
        qv::Sys = std::make_shared<qv::TSystem>();
        Use_Standing_View_Window(*qv::Sys);
        qv::Sys->TGTicks = TICKS;
        qv::Sys->TGTurns = 1; // not a poison turn
        hero_ = std::make_shared<qv::TEntity>();
        hero_->Name = "Hero";
        hero_->X = HERO_COLUMN;
        hero_->Y = HERO_ROW;
        hero_->Tile = qv::TileAt(HERO_COLUMN, HERO_ROW);
        hero_->Action = qv::ACTION_READY;
        hero_->MAX_HP = hero_->Current_HP = 50;
        hero_->Mobility = qv::MOBILITY_WANDER;
        hero_->UpdateZones();
        qv::Map_Tile[hero_->Tile].Barrier = qv::BARRIER_PLAYER;
        qv::Player = hero_;
        View_On_Player();
    }
    ~EntityTurnTest() override { plat::gfx::SetRasterEnabled(true); }

    // A ready wild creature of the kind, wandering, with a melee reach of 60, standing on
    // its cell at home, appended to Entity_List.
    static qv::TEntityPtr Creature(int id, int column, int row, const std::string& name = "Beast") {
        auto e = std::make_shared<qv::TEntity>();
        e->ID = id;
        e->Species = id;
        e->Name = name;
        e->FrameCount = 15;
        e->Directions = 8;
        e->Facing = qv::DIR_N;
        e->MAX_HP = e->Current_HP = 100;
        e->MoveSpeed = 1.0f;
        e->AnimRate = 4;
        e->Action = qv::ACTION_READY;
        e->Alignment = qv::ALIGN_WILD;
        e->Mobility = qv::MOBILITY_WANDER;
        e->Range = 60;
        e->AttackMethod = qv::ACTION_MELEE;
        e->X = column;
        e->Y = row;
        e->Tile = e->HomeTile = qv::TileAt(column, row);
        e->UpdateZones();
        qv::SetBit(qv::Map_Tile[e->Tile].Flag, qv::TILE_OCCUPIED);
        qv::Entity_List.push_back(e);
        return e;
    }

    // The creatures' stage of one turn, numbered `turn`.
    static void Pass(int turn = 1) {
        qv::Sys->STAGE = 2;
        qv::Sys->TGTurns = turn;
        qv::Entity_Turn();
    }

    static void Wall(int column, int row) { qv::Map_Tile[qv::TileAt(column, row)].Barrier = qv::BARRIER_WALL; }
    // A wall of one column over the rows from `top` to `bottom`.
    static void Wall_Down(int column, int top, int bottom) {
        for (int r = top; r <= bottom; ++r) Wall(column, r);
    }

    // The direction of the step the creature started, 0 when it started none.
    static int Step(const qv::TEntity& e) { return e.Action == qv::ACTION_WALK ? e.Travel_Dir : 0; }
    // The direction straight toward the tile, as the movement operations reckon it.
    static int Toward(const qv::TEntity& e, int tile) { return qv::Direction_Toward(e.X, e.Y, tile); }

    // The lines of the message log with their styles, oldest first.
    static std::vector<std::pair<std::string, int>> Log() {
        std::vector<std::pair<std::string, int>> out;
        for (auto it = qv::Message_List.rbegin(); it != qv::Message_List.rend(); ++it)
            out.emplace_back((*it)->TextLine, (*it)->style);
        return out;
    }

    std::shared_ptr<qv::TEntity> hero_;
};

} // namespace qvtest

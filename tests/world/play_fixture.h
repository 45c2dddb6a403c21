// The world tests that act through the player: a fresh system object with the standing
// view window, a player on the map with the view on him, an empty pack, a headless display
// that draws nothing, and a fake clock that every presented frame moves on.
#pragma once

#include "animation/effect_log.h"
#include "animation/effects.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "magic/spell_windows.h"
#include "persistence/map_load.h"
#include "persistence/save_folder.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "shell/framework/tw_framework.h"
#include "shell/system.h"
#include "tests/support/map_in_view.h"
#include "tests/support/temp_home.h"
#include "tests/world/world_fixture.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "ui/windows.h"
#include "world/walking.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qvtest {

class PlayTest : public WorldTest {
protected:
    PlayTest() {
        if (!plat::gfx::DisplayOpen()) plat::gfx::OpenDisplay(800, 600, 0, 60);
        plat::gfx::SetRasterEnabled(false);
        plat::input::ResetInput();
        qv::Sys = std::make_shared<qv::TSystem>();
        qv::Sys->STAGE = 1;
        qv::Sys->Map_Outdoors = 1;
        Use_Standing_View_Window(*qv::Sys);
        qv::Map_Filename = "test";
        PlacePlayer(5050);
        qv::Start_Effect_Log();
    }
    ~PlayTest() override {
        qv::Stop_Effect_Log();
        plat::input::ResetInput();
        plat::gfx::SetRasterEnabled(true);
    }

    // A new player standing on the tile, ready, with the view handle on him.
    void PlacePlayer(int tile) {
        auto p = std::make_shared<qv::TEntity>();
        p->ID = 0;
        p->Name = "Tester";
        p->Alignment = 1;
        p->Mobility = 1;
        p->Action = qv::ACTION_READY;
        p->Current_HP = p->MAX_HP = p->GROSS_HP = 1000;
        // Three actions a turn: the few actions of a test are all counted within one
        // player's stage, with no creatures' stage between them to close the turn.
        p->RoundsPerTurn = 3;
        qv::Player = p;
        MovePlayer(tile);
    }
    void MovePlayer(int tile) {
        auto& p = *qv::Player;
        if (qv::ValidTile(p.Tile) && qv::Map_Tile[p.Tile].Barrier == qv::BARRIER_PLAYER)
            qv::Map_Tile[p.Tile].Barrier = 0;
        p.Tile = tile;
        p.X = qv::TileColumn(tile);
        p.Y = qv::TileRow(tile);
        p.UpdateZones();
        qv::Map_Tile[tile].Barrier = qv::BARRIER_PLAYER;
        View_On_Player();
    }
    // Empties the map and its lists; the player stays where he is.
    void ClearWorldKeepPlayer() {
        const int tile = qv::Player->Tile;
        ClearWorld();
        qv::Entity_List.clear();
        qv::FX_List.clear();
        qv::Clear_Effect_Log();
        MovePlayer(tile);
    }
    // A creature on the tile, flagged as standing there.
    std::shared_ptr<qv::TEntity> AddCreature(int tile, int alignment = 0, int hp = 500) {
        auto e = std::make_shared<qv::TEntity>();
        e->ID = 1;
        e->Name = "Rat";
        e->Alignment = alignment;
        e->Action = qv::ACTION_READY;
        e->Current_HP = e->MAX_HP = hp;
        e->Tile = tile;
        e->X = qv::TileColumn(tile);
        e->Y = qv::TileRow(tile);
        qv::SetBit(qv::Map_Tile[tile].Flag, qv::TILE_OCCUPIED);
        qv::Entity_List.push_back(e);
        return e;
    }
    // An object record appended to the list, with its cell's tile code and picture.
    std::shared_ptr<qv::TTInfo> AddObject(int tile, int tile_code, int obj = 0) {
        auto r = std::make_shared<qv::TTInfo>();
        r->Tile = tile;
        qv::Map_Tile[tile].Tile_Code = tile_code;
        qv::Map_Tile[tile].Obj = obj;
        qv::Ext_Tile_List.push_back(r);
        return r;
    }

    // The texts of the log, oldest first (the log keeps its newest line first).
    std::vector<std::string> Log() const {
        std::vector<std::string> out;
        for (auto it = qv::Message_List.rbegin(); it != qv::Message_List.rend(); ++it) out.push_back((*it)->TextLine);
        return out;
    }
    bool Logged(const std::string& text) const {
        const auto log = Log();
        return std::find(log.begin(), log.end(), text) != log.end();
    }
    int Frames() const { return qv::Sys->TGTicks; }
    int Actions() const { return qv::Sys->RoundCount; }
    int EffectsNamed(const std::string& name, int tile) const {
        const auto& log = qv::Effect_Log();
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const qv::TEffect_Call& call) {
            return call.Reached && call.Name == name && call.Tile == tile;
        }));
    }

    plat::sys::FakeClock clock_;
};

// A working cache in a scratch folder holding blank saved maps of those stems: no cells,
// objects or creatures, the player's own position column 40, row 60 (tile 6040). Maps
// entered by a test are found there, and the map being left is saved there.
class MapCache {
public:
    static constexpr int START_TILE = 6040;
    explicit MapCache(const std::vector<std::string>& stems) {
        qv::SavePath = dir_.Path() + "/";
        std::filesystem::create_directories(dir_ / "tmp");
        for (const auto& stem : stems) {
            std::string bytes = stem + "\r\n";
            for (int line = 2; line <= 10; ++line) bytes += "\r\n";
            bytes += std::string{'\x28', '\x3c'};                                         // column 40, row 60
            bytes += std::string(5 * 4, '\0');                                            // outdoors to fog
            for (int i = 0; i < 3; ++i) bytes += std::string{'\x9a', '\x02', '\0', '\0'}; // 666
            bytes += std::string(20000 * 7, '\0');
            WriteFile(dir_ / ("tmp/" + stem + ".map"), bytes);
        }
    }
    ~MapCache() { qv::SavePath.clear(); }
    MapCache(const MapCache&) = delete;
    MapCache& operator=(const MapCache&) = delete;

private:
    TempDir dir_;
};

} // namespace qvtest

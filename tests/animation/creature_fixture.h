// The creature pass's tests: a system object, a player standing in the middle of the
// map with the view on him, creatures made in code, and frames stepped as the main loop
// steps them (a frame is presented, then the pass runs).
#pragma once

#include "animation/creature_pass.h"
#include "animation/effect_log.h"
#include "creatures/entity.h"
#include "render/game_screen.h"
#include "shell/framework/tw_framework.h"
#include "shell/system.h"
#include "tests/support/game_test.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qvtest {

class CreatureTest : public GameTest {
public:
    CreatureTest() {
        qv::Sys = std::make_shared<qv::TSystem>();
        qv::Sys->TGTicks = 1000;
        qv::Player = std::make_shared<qv::TEntity>();
        qv::Player->Name = "Hero";
        qv::Player->Current_HP = qv::Player->MAX_HP = 1000;
        Place(*qv::Player, 50, 100);
        qv::Player->Action = qv::ACTION_READY;
        qv::Global_Map_HandleX = 42;
        qv::Global_Map_HandleY = 82;
        Seen().clear();
        Seen_Visuals().clear();
        qv::Start_Effect_Log();
    }
    ~CreatureTest() override {
        Seen().clear();
        Seen_Visuals().clear();
        qv::Stop_Effect_Log();
    }

    static void Place(qv::TEntity& e, int column, int row) {
        e.X = column;
        e.Y = row;
        e.Tile = qv::TileAt(column, row);
        e.UpdateZones();
    }

    // A ready creature of the kind on the map, standing on its cell, at the end of the list,
    // named after its place in the list so that the log tells the creatures apart.
    static qv::TEntityPtr Creature(int id, int column, int row, int frame_count = 15) {
        auto e = std::make_shared<qv::TEntity>();
        e->ID = id;
        e->Name = "Being " + std::to_string(qv::Entity_List.size() + 1);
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

    // One frame of the main loop: the frame is presented, then the next pass runs; the lines
    // it logged and the visuals it started are kept with the frame's count.
    static void Frame() {
        ++qv::Sys->TGTicks;
        const auto newest = qv::Message_List.empty() ? nullptr : qv::Message_List.front();
        const std::size_t visuals = qv::Effect_Log().size();
        qv::Creature_Pass();
        std::vector<std::string> lines;
        for (const auto& l : qv::Message_List) {
            if (l == newest) break;
            lines.push_back(l->TextLine);
        }
        for (auto it = lines.rbegin(); it != lines.rend(); ++it) Seen().push_back({qv::Sys->TGTicks, *it});
        for (std::size_t i = visuals; i < qv::Effect_Log().size(); ++i)
            Seen_Visuals().push_back({qv::Sys->TGTicks, qv::Effect_Log()[i]});
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    static std::vector<std::pair<int, std::string>>& Seen() {
        static std::vector<std::pair<int, std::string>> seen;
        return seen;
    }
    static std::vector<std::pair<int, qv::TEffect_Call>>& Seen_Visuals() {
        static std::vector<std::pair<int, qv::TEffect_Call>> seen;
        return seen;
    }

    // The frames in which the attacks of `by` landed: each writes its to-hit line,
    // "<attacker> attacks <target>, ToHit probability [n%]".
    static std::vector<int> Attacks(const qv::TEntityPtr& by) {
        std::vector<int> out;
        for (const auto& [tick, line] : Seen())
            if (line.rfind(by->Name + " attacks ", 0) == 0) out.push_back(tick);
        return out;
    }
    // The targets of those attacks, found by their names in the lines.
    static std::vector<qv::TEntityPtr> Attacked(const qv::TEntityPtr& by) {
        std::vector<qv::TEntityPtr> out;
        const std::string head = by->Name + " attacks ";
        for (const auto& [tick, line] : Seen()) {
            if (line.rfind(head, 0) != 0) continue;
            const std::string name = line.substr(head.size(), line.find(", ToHit") - head.size());
            if (qv::Player && qv::Player->Name == name) out.push_back(qv::Player);
            for (const auto& e : qv::Entity_List)
                if (e->Name == name) out.push_back(e);
        }
        return out;
    }
    // The frames in which a visual of that name was started at the tile: a creature spell
    // shows its first visual at its target as it lands.
    static std::vector<int> Visuals(const std::string& name, int tile) {
        std::vector<int> out;
        for (const auto& [tick, call] : Seen_Visuals())
            if (call.Name == name && call.Tile == tile) out.push_back(tick);
        return out;
    }
};

} // namespace qvtest

/*
 * Builds the global state that the creature tests run against and reads back what a test left
 * there. The constructor replaces Sys and Player and starts the effect log; Creature and Equip
 * then fill Entity_List and Player_Inventory. Texts and StyleOf read Message_List, while Effects
 * and LastVariant read the effect log. Constructor and destructor must stay paired, since the log
 * and the raster switch are not members of the test object.
 */
#include "tests/creatures/creature_fixture.h"

#include "animation/effect_log.h"
#include "creatures/entity_support.h"
#include "magic/spell.h"
#include "platform/gfx.h"
#include "platform/stream.h"
#include "render/game_screen.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "tests/support/map_in_view.h"
#include "tests/support/temp_home.h"
#include "ui/message_log.h"
#include "ui/windows.h"
#include "world/map_model.h"

namespace qvtest {

void Use_Content_Sheet() {
    // The registration gets a pointer into this string, so the string is static and outlives the
    // call.
    static const std::string bytes = ReadFileText(std::string(QV_SOURCE_DIR) + "/content/embedded/entities.csv");
    // The initialiser of a function static runs once, so later calls do not register the sheet
    // again.
    static const bool registered =
        plat::RegisterIncbin("incbin/entities.csv", reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    (void)registered;
}

void Fake_Sprite(int g) {
    if (qv::Entity_Sprite.size() < qv::ENTITY_SPRITES) qv::Entity_Sprite.resize(qv::ENTITY_SPRITES);
    // g is not checked here and must be a valid index of the table.
    qv::Entity_Sprite[g] = plat::gfx::CreateImage(52, 52, 1);
}

CreatureTest::CreatureTest() {
    // The deaths and the torch present frames of the map: drawn, not rasterised.
    plat::gfx::SetRasterEnabled(false);
    // Sys has to exist before the view window is set up on it.
    qv::Sys = std::make_shared<qv::TSystem>();
    Use_Standing_View_Window(*qv::Sys);
    hero_ = std::make_shared<qv::TEntity>();
    hero_->Name = "Hero";
    hero_->X = qv::TileColumn(HERO_TILE);
    hero_->Y = qv::TileRow(HERO_TILE);
    hero_->Tile = HERO_TILE;
    hero_->Action = qv::ACTION_READY;
    hero_->Alignment = qv::ALIGN_FRIENDLY;
    hero_->Mobility = qv::MOBILITY_WANDER;
    hero_->Range = 60;
    hero_->UpdateZones();
    qv::Player = hero_;
    qv::Start_Effect_Log();
    View_On_Player();
}

CreatureTest::~CreatureTest() {
    qv::Stop_Effect_Log();
    plat::gfx::SetRasterEnabled(true);
}

qv::TItemPtr CreatureTest::Equip(int slot, const std::string& description, int skill_req) {
    auto item = std::make_shared<qv::TItem>();
    item->Description = description;
    item->Skill_Req = skill_req;
    qv::Player_Inventory[slot] = item;
    return item;
}

std::shared_ptr<qv::TEntity> CreatureTest::Creature(int id, int tile, bool listed) {
    auto e = std::make_shared<qv::TEntity>();
    e->ID = id;
    e->Name = "Beast" + std::to_string(id);
    e->Species = id;
    e->MAX_HP = e->Current_HP = 10;
    e->Directions = 8;
    e->FrameCount = 15;
    e->Action = qv::ACTION_READY;
    e->Mobility = qv::MOBILITY_WANDER;
    e->Facing = 1;
    e->X = qv::TileColumn(tile);
    e->Y = qv::TileRow(tile);
    e->Tile = e->HomeTile = tile;
    e->Range = 60;
    e->UpdateZones();
    if (listed) qv::Entity_List.push_back(e);
    return e;
}

std::vector<std::string> CreatureTest::Texts() const {
    std::vector<std::string> out;
    // Message_List keeps its newest line in front, so it is walked backwards here, while StyleOf
    // walks it forwards and stops at the newest match.
    for (auto it = qv::Message_List.rbegin(); it != qv::Message_List.rend(); ++it) out.push_back((*it)->TextLine);
    return out;
}

int CreatureTest::StyleOf(const std::string& text) const {
    for (const auto& line : qv::Message_List) {
        if (line->TextLine == text) return line->style;
    }
    return 0;
}

int CreatureTest::Effects(const std::string& name) const {
    int n = 0;
    for (const auto& call : qv::Effect_Log()) n += call.Reached && call.Name == name ? 1 : 0;
    return n;
}

int CreatureTest::LastVariant(const std::string& name) const {
    // -999 means that no effect matched, which keeps that case apart from variant 0, a real result
    // for red blood.
    int v = -999;
    for (const auto& call : qv::Effect_Log()) {
        if (call.Reached && call.Name == name) v = call.Variant;
    }
    return v;
}

} // namespace qvtest

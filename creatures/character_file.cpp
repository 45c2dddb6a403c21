// Reading a character file (a saved player or a premade character) into the player and
// the 93 slots of the pack. The whole file is read before anything changes, so a file
// that is missing or cut short is reported and leaves the player as he was.
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "platform/stream.h"
#include "platform/sys.h"

#include <vector>

namespace qv {

namespace {

constexpr int STORED_EFFECTS = 34;
constexpr int PORTAL_ANCHORS = 6;
constexpr int SPELLS_FIRST_PART = 35; // entries 0 to 35
constexpr int SPELLS_LAST = 39;
constexpr int QUICK_SLOTS = 10;

void Read_Record(plat::LEStream& in, TEntity& e) {
    e.ID = in.ReadInt();
    e.Name = in.ReadLine();
    e.Sex = in.ReadLine();
    e.Origin = in.ReadLine();
    e.Axiom = in.ReadLine();
    e.Class = in.ReadLine();
    e.Alignment = in.ReadInt();
    for (int i = 1; i <= 8; ++i) e.ATTRIBUTE[i] = in.ReadInt();
    for (int i = 1; i <= 24; ++i) e.SKILL[i] = in.ReadInt();
    for (int* field : {&e.GROSS_HP, &e.GROSS_MP, &e.Current_HP, &e.Current_MP, &e.Current_XP, &e.Current_Level, &e.Gold,
                       &e.Available_Attribute_Points, &e.Available_Skill_Points})
        *field = in.ReadInt();
    for (int i = 1; i <= STORED_EFFECTS; ++i) {
        e.Effect[i] = in.ReadInt();
        e.Effect_Level[i] = in.ReadInt();
    }
    for (int i = 1; i <= PORTAL_ANCHORS; ++i) {
        e.Portal_Tile[i] = in.ReadInt();
        e.Portal_MapFile[i] = in.ReadLine();
        e.Portal_MapName[i] = in.ReadLine();
    }
    e.Torches = in.ReadInt();
    e.Torch_Time = in.ReadInt();
    for (int i = 0; i <= SPELLS_FIRST_PART; ++i) e.Spell[i] = in.ReadInt();
    for (int i = 0; i < QUICK_SLOTS; ++i) {
        e.Readied_Spell[i] = in.ReadLine();
        e.Readied_Spell_Level[i] = in.ReadInt();
    }
    e.Facing = in.ReadInt();
    e.X = in.ReadInt();
    e.Y = in.ReadInt();
    e.Light = in.ReadByte();
    e.Light_Falloff = in.ReadFloat();
    e.LightR = in.ReadInt();
    e.LightG = in.ReadInt();
    e.LightB = in.ReadInt();
    e.RoundsPerTurn = in.ReadInt();
    e.Portrait = in.ReadInt();
    e.FLAG_AILMENT = in.ReadByte();
}

} // namespace

int TEntity::Load(const std::string& path) {
    const plat::StreamPtr stream = plat::ReadStream(path);
    if (!stream) {
        plat::sys::Notify("The character file " + path + " could not be opened; the character was not loaded.");
        return 0;
    }
    plat::LEStream in(stream);
    TEntity loaded = *this;
    std::vector<TItemPtr> pack(PLAYER_INVENTORY_ENTRIES);
    try {
        Read_Record(in, loaded);
        for (auto& slot : pack) {
            slot = std::make_shared<TItem>();
            slot->Load_Item(in);
        }
    } catch (const plat::StreamReadError&) {
        plat::sys::Notify("The character file " + path + " ends too early; the character was not loaded.");
        return 0;
    }
    // Files of the current game carry the last four spells; older ones end here.
    if (!in.Eof()) {
        try {
            std::array<int, SPELLS_LAST - SPELLS_FIRST_PART> tail{};
            for (int& v : tail) v = in.ReadInt();
            for (std::size_t i = 0; i < tail.size(); ++i) loaded.Spell[SPELLS_FIRST_PART + 1 + i] = tail[i];
        } catch (const plat::StreamReadError&) {
            // A partial tail is no spell list: those spells stay as they were.
        }
    }
    stream->Close();
    *this = loaded;
    Player_Inventory = std::move(pack);
    Update_Stats();
    Alignment = ALIGN_FRIENDLY;
    Mobility = MOBILITY_WANDER;
    return 0;
}

} // namespace qv

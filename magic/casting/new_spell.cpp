// The gate of every cast the player starts with a right click: the cast record, its target,
// the tests of sight, skill, reach, mana, the hands' weight and the pointer, the roll of the
// neighbours' disruption, and then a refusal or the casting action.
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "items/item.h"
#include "magic/casting/cast_refusals.h"
#include "magic/spell.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "ui/message_box.h"
#include "ui/message_log.h"
#include "ui/pack_window.h"
#include "ui/pointer.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <array>
#include <memory>
#include <string>

namespace qv {

namespace {

// The gauntlets' slot: the third thing the hands hold while casting.
constexpr int SLOT_GAUNTLETS = 78;
constexpr int PACK_CELL = 42;
constexpr int LAST_PACK_CELL = 69;
constexpr int TOUCH_REACH = 52;

// Why a cast is refused, in the order the reasons are noted; the last one noted is told.
enum class Refusal { None, Obscured, Skill, Somatic, NoItem, NoTarget, OffMap };

// The corners of the eight quick slots, focus 85 to 92, where Lore's sparkle is drawn.
constexpr std::array<std::array<int, 2>, 8> QUICK_SLOT_CORNERS = {{
    {587, 482},
    {639, 482},
    {692, 482},
    {744, 482},
    {587, 537},
    {639, 537},
    {692, 537},
    {744, 537},
}};

// A realm other than divination falls back to the elemental skill.
int School_Skill(const TEntity& p, int realm) {
    return realm == REALM_DIVINATION ? p.NET_SKILL[SK_DIVINATION] : p.NET_SKILL[SK_ELEMENTAL];
}

// Ready creatures on the caster's eight neighbouring cells: two points each.
int Disruption_Score(const TEntity& p) {
    int s = 0;
    for (int d = 1; d <= 8; ++d) {
        const int t = p.AreaTile[static_cast<std::size_t>(d)];
        const TTile* cell = Cell(t);
        // The occupied flag spares a walk over Entity_List for an empty cell; a creature standing
        // on a cell without the flag is not counted.
        if (!cell || !CheckBit(cell->Flag, TILE_OCCUPIED)) continue;
        for (const auto& e : Entity_List)
            if (e && e->Tile == t && e->Action == ACTION_READY) s += 2;
    }
    // Three ready neighbours give 6; with none the score is 0 and New_Spell skips the disruption
    // roll.
    return s;
}

double Hands_Weight() {
    return Slot_Item(SLOT_WEAPON).Weight + Slot_Item(SLOT_OFF_HAND).Weight + Slot_Item(SLOT_GAUNTLETS).Weight;
}

// `level` and `required` serve only the skill message and `limit` only the somatic one. OffMap is
// refused without a word.
void Report(Refusal why, const TSpell& spell, int level, int required, int limit) {
    switch (why) {
    case Refusal::Obscured:
        Add_Message("This target is obscured!", MSG_WARN);
        break;
    case Refusal::Skill:
        Add_Message(std::string(spell.Realm == REALM_DIVINATION ? "Divination" : "Elemental") + " skill of [" +
                        std::to_string(required) + "] is required to cast " + spell.Name + " at level " +
                        std::to_string(level) + ".",
                    MSG_WARN);
        Play_Notice();
        break;
    case Refusal::Somatic:
        Play_Notice();
        MSGBox("Due to the somatic requirements of casting a spell and your current ^Strength, you are able to only "
               "hold ^" +
                   std::to_string(limit) +
                   " ^pounds while casting. Remove items from your &PRIMARY &WEAPON, &SHIELD, or &GAUNTLETS slots "
                   "then try casting again. ||Note: this is only a limitation imposed when NPCs or creatures are near.",
               "Ok", "XXX");
        break;
    case Refusal::NoItem:
        Add_Message("This spell must be cast on an inventory item.", MSG_WARN);
        SFX("SFX_SpellFail");
        break;
    case Refusal::NoTarget:
        Add_Message("You must target an enemy or an object to cast this spell!", MSG_WARN);
        SFX("SFX_Notice");
        break;
    case Refusal::OffMap:
    case Refusal::None:
        break;
    }
}

// Lore's sparkle goes to the centre of the item's cell.
void Place_Lore_Sparkle(TSpell& spell) {
    if (Pointer.Focus == FOCUS_PACK && GUI_Inventory) {
        const int gx = GUI_Inventory->x;
        const int gy = GUI_Inventory->y;
        // The integer division drops the offset within the cell. With the window at 100 and the
        // pointer at 200, 100 / 42 gives 2, so the cell starts at 184 and its centre is 205.
        spell.ItemX = (Pointer.X - gx) / PACK_CELL * PACK_CELL + gx + PACK_CELL / 2;
        spell.ItemY = (Pointer.Y - gy) / PACK_CELL * PACK_CELL + gy + PACK_CELL / 2;
    } else if (Pointer.Focus >= 85 && Pointer.Focus <= SLOT_LAST) {
        // Focus 87 takes entry 2 and so the centre (713, 503). The table has eight entries, so
        // SLOT_LAST must not go beyond 92.
        const auto& corner = QUICK_SLOT_CORNERS[static_cast<std::size_t>(Pointer.Focus - 85)];
        spell.ItemX = corner[0] + PACK_CELL / 2;
        spell.ItemY = corner[1] + PACK_CELL / 2;
    }
}

} // namespace

// Stands outside the unnamed namespace because Begin_Portal_Cast calls it too. It leaves
// Casting_Spell alone.
void Refuse_For_Mana() {
    Play_Notice();
    Add_Message("Unable to cast! The power of the spell exceeds your available Mana Points.", MSG_WARN);
}

// Fills a fresh record with its targets, then runs the tests in a fixed order. Some tests return
// at once, while others only note a reason in `why`, where a later one overwrites an earlier one.
// Mana is only compared here; Cast_Spell takes it when the spell resolves.
int TSpell::New_Spell(const std::string& name, int level, int invSlot) {
    if (!Player || !Sys) return 0;
    // Returns before Casting_Spell is touched, so a further click cannot replace the record of a
    // cast under way.
    if (Player->Action > ACTION_READY) return 0;
    Casting_Spell = Fetch_Spell(name, level);
    if (!Casting_Spell) return 0;
    // The record and the player are held here: a message box below presents frames.
    const std::shared_ptr<TSpell> cast = Casting_Spell;
    const std::shared_ptr<TEntity> player = Player;
    TSpell& s = *cast;
    TEntity& p = *player;
    if (invSlot != 0) s.XItem = invSlot;
    Refusal why = Refusal::None;

    if (s.Range > SPELL_RANGE_SELF) {
        if (const std::shared_ptr<TEntity> hl = HL_Entity) {
            // LineOfSight gives 0 for a clear line; another result leaves the target unset and
            // notes Obscured.
            if (LineOfSight(p.Tile, hl->Tile, 0) == 0) {
                if (hl->Alignment == ALIGN_FRIENDLY && Sys->ForceAttack == 0) {
                    Add_Message("You must hold down Left Shift to cast a spell on a non-hostile target.", MSG_WARN);
                    Play_Notice();
                    Pointer.ClearMouse();
                    return 0;
                }
                s.XEntity = hl;
                s.XTile = hl->Tile;
            } else {
                why = Refusal::Obscured;
            }
        }
        // Runs after the creature test, so with both highlighted the record keeps both targets but
        // XTile ends as the object's cell. One obscured target is enough to refuse the cast, even
        // when the other is in clear sight.
        if (HL_Tile != 0) {
            if (LineOfSight(p.Tile, HL_Tile, 0) == 0) {
                s.XObj = TTInfo::Get(HL_Tile);
                // An object drawn without a record of its own: its cell is the target.
                s.XTile = s.XObj ? s.XObj->Tile : HL_Tile;
            } else {
                why = Refusal::Obscured;
            }
        }
    }

    const int required = s.Skill_Req(level);
    if (s.Realm == REALM_DIVINATION) {
        // A Virtuous caster needs no divination skill for Bless at level 1; from level 2 on the
        // usual requirement holds.
        const bool free_blessing = p.Axiom == "Virtuous" && s.Name == "Bless" && level == 1;
        if (!free_blessing && p.NET_SKILL[SK_DIVINATION] < required) why = Refusal::Skill;
    } else if (s.Realm == REALM_ELEMENTAL) {
        if (p.NET_SKILL[SK_ELEMENTAL] < required) why = Refusal::Skill;
    }

    if (s.Range == SPELL_RANGE_SELF) s.XTile = p.Tile;

    if (s.Range == SPELL_RANGE_TOUCH) {
        // A missing target does not count as far; the NoTarget test below deals with a touch spell
        // that has nothing highlighted. A far one ends the cast here, so a reason noted earlier
        // goes untold.
        const bool far = (s.XObj && Distance(p.Tile, s.XObj->Tile) > TOUCH_REACH) ||
                         (s.XEntity && Distance(p.Tile, s.XEntity->Tile) > TOUCH_REACH);
        if (far) {
            Add_Message("You must be standing in a square adjacent to the target object to cast this spell.", MSG_WARN);
            Play_Notice();
            Casting_Spell = nullptr;
            plat::input::FlushMouse();
            return 0;
        }
    }

    if (const int score = Disruption_Score(p); score > 0) {
        // Skill and a fifth of concentration work against the neighbours. With two of them ready
        // (score 4), skill 5 and concentration 25, k is 10 and the roll must be below 4, so 1 to 3
        // disrupt: 15 percent. Once k reaches score + 9 no roll can disrupt. The cast goes on
        // either way, with the result kept in Failure.
        const int k = School_Skill(p, s.Realm) + p.NET_ATT[ATT_CONC] / 5;
        if (plat::sys::Rand(1, 20) < score + 10 - k) s.Failure = 1;
    }

    // A result of 1 for the item's rarity ends the cast silently, before mana is looked at.
    if (invSlot != 0 && p.Ability_ID(Slot_Item(invSlot).Rarity) == 1) {
        Casting_Spell = nullptr;
        return 0;
    }

    // Mana equal to the cost is enough: difficulty 3 at level 2 costs 12, and 12 points pass. This
    // returns ahead of Report, so a caster short of mana hears of that and not of a reason already
    // noted.
    if (s.Mana_Cost(s.Level) > p.Current_MP) {
        Refuse_For_Mana();
        return 0;
    }

    // The division truncates: strength 50 allows 16 pounds, and hands holding 16.5 are too heavy.
    // The weight matters only while NearbyEnt is not 0.
    const int limit = p.NET_ATT[ATT_STR] / 3;
    if (Hands_Weight() > limit && Sys->NearbyEnt != 0) why = Refusal::Somatic;
    if (s.Name == "Lore" && invSlot == 0) why = Refusal::NoItem;
    // View and special spells may go on with nothing highlighted; touch and target spells may not.
    if (!HL_Entity && HL_Tile == 0 && (s.Range == SPELL_RANGE_TOUCH || s.Range == SPELL_RANGE_TARGET))
        why = Refusal::NoTarget;
    // Noted last so that it overrides the other reasons: a click away from the map stays silent
    // even when skill is lacking too. Lore is exempt because its target lies in an item slot.
    if (Pointer.Focus != FOCUS_MAP && s.Name != "Lore") why = Refusal::OffMap;

    if (why != Refusal::None) {
        // Emptied before Report, whose message box presents frames, so no refused spell is pending
        // meanwhile. `cast` keeps the record behind `s` alive for the message.
        Casting_Spell = nullptr;
        Report(why, s, level, required, limit);
        return 0;
    }
    if (s.Name == "Lore") Place_Lore_Sparkle(s);
    p.Event_Point = Sys->TGTicks;
    p.Action = ACTION_CAST;
    p.Facing = Pointer.Angle;
    // The pointer's angle stands when the target cell is the caster's own, as for a self spell; a
    // different cell hands the turning to Face.
    if (s.XTile != p.Tile) p.Face(s.XTile);
    return 0;
}

} // namespace qv

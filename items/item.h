// One item of the game: a weapon, a piece of armour, a potion, a key, a pile of gold...
// The same record lives in the master table, the player's slots, containers, merchants'
// stock, the mixer and the hand; items are shared by reference and move as themselves.
#pragma once

#include <memory>
#include <string>

namespace plat {
class LEStream;
}

namespace qv {

// Item categories, as the item sheet names them (0 is the blank item's).
enum : int {
    IC_WEAPON = 1,
    IC_QUIVER = 2,
    IC_HELM = 3,
    IC_CLOAK = 4,
    IC_TORSO = 5,
    IC_BELT = 6,
    IC_GAUNTS = 7,
    IC_LEGS = 8,
    IC_SHIELD = 9,
    IC_BOOTS = 10,
    IC_AMULET = 11,
    IC_RING = 12,
    IC_SCROLL = 13,
    IC_WAND = 14,
    IC_POTION = 15,
    IC_REAGENT = 16,
    IC_REACTANT = 17,
    IC_MISC = 18,
    IC_LOCKPICK = 19,
    IC_GEM = 20,
    IC_TORCH = 21,
    IC_FOOD = 22,
    IC_GOLD = 23,
    IC_NOTE = 24,
    IC_QUEST = 25,
    IC_KEY = 26,
};

struct TItem {
    // A new item is the blank item of an empty slot: every number 0, every text empty.
    int Item_Category = 0;
    std::string Description;
    double Weight = 0.0;
    int Skill_Req = 0;
    int Rarity = 0;
    int Icon = 0;
    int Value = 0;
    int Combinable = 0;
    int Quantity = 0;
    int Base_Damage = 0;
    int Base_AR = 0;
    int Attribute_Effected = 0;
    int Attribute_Mod = 0;
    int Skill_Effected = 0;
    int Skill_Mod = 0;
    int Max_HP_Mod = 0;
    int Max_Mana_Mod = 0;
    int ToHit_Mod = 0;
    int Damage_Mod = 0;
    int AR_Mod = 0;
    int Resistance = 0;
    int Effect = 0;
    std::string Script;
    std::string Spell;
    int Spell_Power = 0;
    int Charges = 0;
    int Projectile = 0;

    // The price a merchant asks of a buyer with Mercantile skill `skill`.
    int Cost(float skill) const;
    // The price a merchant pays a seller with Mercantile skill `skill`.
    int Worth(float skill) const;
    // Draws the item centred at (x, y): its icon, for a stackable item the corner mark and
    // a count above 1, and over all of them the glow of a magic item. Draws in the caller's
    // colour and alpha; leaves SmallFont set after a count and alpha blending after a glow.
    // Always 0. It draws with the shared pictures of the running game, so it is defined
    // with the windows (ui/item_icon.cpp).
    int DrawIcon(int x, int y) const;
    // The inventory group 0 to 5 by category: weapons, armour, magic, miscellaneous, special.
    int Group() const;
    // Makes this item a field-by-field copy of src; only Projectile keeps its own value.
    void Clone(const TItem& src);
    // Writes the stored item record (every field but Projectile) at the stream's position.
    // A write the stream cannot take throws the stream's write error.
    void Save_Item(plat::LEStream& stream) const;
    // Reads one stored item record (every field but Projectile) from the stream's
    // position and leaves the stream right after it. A record cut short by the end of
    // the stream throws the stream's read error (plat::StreamReadError) and leaves the
    // item as it was, so a caller can refuse the file without a half-read item.
    void Load_Item(plat::LEStream& stream);
    // A new item holding the values of master entry i (Spell, Spell_Power, Charges and
    // Projectile stay blank). An index that holds no master item gives a blank item.
    static std::shared_ptr<TItem> Copy_Master(int i);
    // A new item for the running game: "Gold" a gold pile of n pieces (0: the forge
    // chooses), the empty name a random piece of loot of inventory group n (0 any), any
    // other name a fresh copy of the master item of exactly that description (null when
    // there is none). Random loot reads the player's level and the object under the
    // pointer, so this is defined with the world (world/forge_in_play.cpp); the rules
    // themselves are Forge_Item_From (items/forge.h).
    static std::shared_ptr<TItem> Forge_Item(const std::string& name, int n);
};

using TItemPtr = std::shared_ptr<TItem>;

} // namespace qv

#include "world/container_contents.h"

#include "content/catalogue.h"

#include "platform/sys.h"
#include "world/map_model.h"

#include <array>

namespace qv {

namespace {

// Object pictures of ordinary containers with rules of their own.
constexpr bool WeaponRack(int obj) {
    return OBJ_WEAPON_RACK.Has(obj);
}
constexpr bool BoneHeap(int obj) {
    return OBJ_BONES.Has(obj);
}

// The slots of one container filled in order, without gaps, each item as it is made.
class Filler {
public:
    explicit Filler(std::array<TItemPtr, TTINFO_SLOTS>& slots) : slots_(slots) {}
    void Put(TItemPtr item) {
        if (!item || next_ >= TTINFO_SLOTS) return;
        slots_[next_++] = std::move(item);
    }
    void Gold() { Put(TItem::Forge_Item("Gold", 0)); }
    void Random(int group = 0) { Put(TItem::Forge_Item("", group)); }
    void Named(const char* name) { Put(TItem::Forge_Item(name, 0)); }

private:
    std::array<TItemPtr, TTINFO_SLOTS>& slots_;
    int next_ = 0;
};

bool Chance(int one_in) {
    return plat::sys::Rand(1, one_in) == 1;
}

void Random_Contents(TTInfo& record) {
    for (TItemPtr& slot : record.Item) slot = std::make_shared<TItem>();
    // A record whose tile lies off the map has no cell, so no rule applies.
    if (!ValidTile(record.Tile)) return;
    const TTile& cell = Map_Tile[record.Tile];
    Filler fill(record.Item);
    switch (cell.Tile_Code) {
    case TCODE_CONTAINER:
        if (Chance(4)) fill.Gold();
        if (Chance(3)) fill.Random(WeaponRack(cell.Obj) ? 1 : 0);
        if (BoneHeap(cell.Obj)) {
            if (Chance(3)) fill.Named("Skull");
            if (Chance(3)) fill.Named("Femur");
        }
        break;
    case TCODE_REMAINS:
        if (Chance(4)) fill.Gold();
        if (Chance(4)) fill.Random();
        if (Chance(4)) fill.Random();
        break;
    case TCODE_CHEST: {
        const int count = plat::sys::Rand(1, 3);
        for (int i = 0; i < count; ++i) fill.Random();
        if (plat::sys::Rand(1, 5) >= 3) fill.Gold();
        break;
    }
    case TCODE_LOOT: {
        fill.Gold();
        const int count = plat::sys::Rand(1, 3);
        for (int i = 0; i < count; ++i) fill.Random();
        break;
    }
    default:
        break;
    }
}

void Named_Contents(TTInfo& record) {
    for (TItemPtr& slot : record.Item) {
        if (!Is_Placeholder(slot)) continue;
        // Maps name every unused slot "Empty"; forged, that name became an item called
        // "Empty" that the pack could neither drop nor use. It is an empty slot.
        if (slot->Description == "Empty") {
            slot = std::make_shared<TItem>();
            continue;
        }
        TItemPtr made = TItem::Forge_Item(slot->Description, 0);
        if (!made) made = TItem::Forge_Item("Widget", 0);
        // Not even a "Widget" in the table: the slot is emptied rather than left unmade.
        slot = made ? std::move(made) : std::make_shared<TItem>();
    }
}

} // namespace

int Generate_Contents() {
    const TTInfoPtr record = Selected_Ext_Tile;
    if (!record) return 0;
    const TItemPtr& first = record->Item[0];
    const std::string name = first ? first->Description : std::string();
    if (name == "Empty") {
        record->Item[0] = std::make_shared<TItem>();
        return 0;
    }
    if (name == "Random") {
        Random_Contents(*record);
        return 0;
    }
    Named_Contents(*record);
    return 0;
}

} // namespace qv

/*
 * Serves a container as a window of eight slots over the record in Selected_Ext_Tile, which must
 * be set before Create and is cleared by Close. Do_Functions turns the pointer's position and
 * clicks into takes, swaps and closing, and Draw_Container shows the slots as they then stand.
 * Takes with an empty hand go through Xfer_Item, which also settles an owned chest's script and
 * crime; putting down, merging and swapping change the slots directly. Xfer_Item does not end the
 * player's action: Do_Functions calls Advance_Stage after it.
 */
#include "ui/container_window.h"

#include "animation/effects.h"
#include "animation/screen_fx.h"
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "persistence/formats/tile_codes.h"
#include "persistence/map_load.h"
#include "platform/gfx.h"
#include "render/game_screen.h"
#include "script/script.h"
#include "shell/framework/tw_framework.h"
#include "shell/item_sounds.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "turns/turn_stages.h"
#include "ui/held_item.h"
#include "ui/item_tooltip.h"
#include "ui/message_log.h"
#include "ui/pack_window.h"
#include "ui/pointer.h"
#include "ui/windows.h"
#include "world/container_contents.h"
#include "world/map_model.h"

#include <algorithm>

namespace qv {

namespace gfx = plat::gfx;

std::shared_ptr<TContainer> GUI_Container;

namespace {

// Two rows of four. The hit test in Do_Functions and Container_Slot_X and Container_Slot_Y rely on
// that shape, so they change together.
constexpr int SLOTS = 8;
// The heads-up buttons that flash as a take arrives.
constexpr int FLARE_TORCH = 1;
constexpr int FLARE_PACK = 2;
// The kind of screen particle that flies an item's icon to the heads-up buttons.
constexpr int KIND_ITEM_FLIGHT = 9;

// A vacated slot gets a new item without a description rather than null, so both forms count as
// empty.
bool Empty(const TItemPtr& item) {
    return !item || item->Description.empty();
}

// The alembic of the basement: four ingredients placed together in it wake the portal.
void Check_Alembic() {
    const auto& record = Selected_Ext_Tile;
    if (!record || Map_Filename != "14_basement" || record->Tile != 4215) return;
    // Each ingredient has its own bit, so a duplicate adds nothing and the order of slots does not
    // matter: bits 1 to 4 give 2 + 4 + 8 + 16 = 30.
    int set = 0;
    for (const auto& item : record->Item) {
        if (!item) continue;
        if (item->Description == "Bromine") SetBit(set, 1);
        if (item->Description == "Ambergris") SetBit(set, 2);
        if (item->Description == "Ectoplasm") SetBit(set, 3);
        if (item->Description == "Mercury") SetBit(set, 4);
    }
    if (set != 30) return;
    Sys->Quest[26] = 2;
    Add_Effect("Blue Sparkles", 4316, 0);
    ADVANCED_SFX("sfx_magic_activate", 4316);
    // All the slots are emptied, whatever else lay in them, so the next check cannot fire again on
    // the same ingredients.
    for (auto& item : record->Item) item = std::make_shared<TItem>();
    Add_Message("The portal nearby crackles with energy as the contents of the alembic activate each other, "
                "draining down a condensation tube into the floor.",
                MSG_STORY);
}

} // namespace

// Any kind but 2 gets the chest picture. Without a selected record the window still opens, with
// nothing in it.
int TContainer::Create(int kind) {
    auto window = std::make_shared<TContainer>();
    window->Kind = kind;
    window->Container_Window = LoadPicture(kind == 2 ? PIC_CONTAINER_ROCK : PIC_CONTAINER_CHEST);
    // Without its picture the window still has the size the slots and buttons need.
    window->WIDE = window->Container_Window ? gfx::ImageWidth(window->Container_Window) - 1 : 219;
    window->HIGH = window->Container_Window ? gfx::ImageHeight(window->Container_Window) - 1 : 109;
    window->x = 342;
    window->y = 61;
    window->SLOTx = window->x + 23;
    window->SLOTy = window->y + 14;
    GUI_Container = std::move(window);
    // A placeholder in slot 0 means the container was never opened: its contents are
    // made now, once, and every later opening shows them as the player left them.
    if (Selected_Ext_Tile && Is_Placeholder(Selected_Ext_Tile->Item[0])) Generate_Contents();
    return 0;
}

int TContainer::Close() {
    const auto record = Selected_Ext_Tile;
    if (record && record->Remove_if_Empty == 1 && std::all_of(record->Item.begin(), record->Item.end(), Empty)) {
        // The tile number is copied out first, because the record is leaving the list and the map
        // must still be cleared at its place.
        const int tile = record->Tile;
        std::erase_if(Ext_Tile_List, [tile](const auto& r) { return r && r->Tile == tile; });
        if (ValidTile(tile)) {
            Map_Tile[tile].Tile_Code = 0;
            Map_Tile[tile].Obj = 0;
        }
    }
    SFX("SFX_CloseWin");
    Selected_Ext_Tile = nullptr;
    GUI_Container = nullptr;
    return 0;
}

// Mode 1 sorts by category: gold and torches become counts on the player and need no free pack
// cell, other items do. It returns 0 on every path, so a caller cannot tell a refusal from a take.
int TContainer::Xfer_Item(int mode, int slot) {
    const auto record = Selected_Ext_Tile;
    if (!record || !Player || slot < 0 || slot >= SLOTS || Empty(record->Item[slot])) return 0;
    const TItemPtr item = record->Item[slot];
    if (mode == 1) {
        // Slot 5, for example, is column 1 of row 1: with the grid at (365, 75) its centre is (365
        // + 21 + 42, 75 + 21 + 42) = (428, 138).
        for (int s = 0; s < SLOTS; ++s) {
            Sx[s] = Container_Slot_X(SLOTx, s);
            Sy[s] = Container_Slot_Y(SLOTy, s);
        }
        if (item->Item_Category == IC_GOLD) {
            TScreenFX::Create(KIND_ITEM_FLIGHT, static_cast<float>(Sx[slot]), static_cast<float>(Sy[slot]),
                              static_cast<float>(slot));
            Player->GoldTransaction(item->Value);
            record->Item[slot] = std::make_shared<TItem>();
            LowAlphaFlare[FLARE_PACK] = 1.0f;
        } else if (item->Item_Category == IC_TORCH) {
            TScreenFX::Create(KIND_ITEM_FLIGHT, static_cast<float>(Sx[slot]), static_cast<float>(Sy[slot]),
                              static_cast<float>(slot));
            record->Item[slot] = std::make_shared<TItem>();
            Player->Torches += 1; // one torch, whatever the pile held
            LowAlphaFlare[FLARE_TORCH] = 1.0f;
            Add_Message("Torch added to inventory.", MSG_EVENT);
            SFX("SFX_Stash");
        } else {
            // The search starts at cell 1, so 0 can stand for "none found". It stops at 69 because
            // the worn equipment begins at 71.
            int free = 0;
            for (int p = 1; p <= 69 && free == 0; ++p)
                if (p < static_cast<int>(Player_Inventory.size()) && Empty(Player_Inventory[p])) free = p;
            // Leaving here keeps the item in its slot and skips the chest's script and the crime
            // below, so a refused take has no consequences.
            if (free == 0) {
                Add_Message("Your inventory is full!", MSG_WARN);
                Play_Notice();
                return 0;
            }
            TScreenFX::Create(KIND_ITEM_FLIGHT, static_cast<float>(Sx[slot]), static_cast<float>(Sy[slot]),
                              static_cast<float>(slot));
            Player_Inventory[free] = item;
            record->Item[slot] = std::make_shared<TItem>();
            EQP_SFX(item);
            if (Player->Ability_ID(item->Rarity))
                Add_Message(item->Description + " added to inventory.", MSG_EVENT);
            else
                Add_Message("Unknown item added to inventory.", MSG_EVENT);
            LowAlphaFlare[FLARE_PACK] = 1.0f;
        }
    } else {
        // Whatever the hand held is overwritten, so this mode needs an empty hand; Do_Functions
        // checks that before asking for it.
        Held_Item = item;
        record->Item[slot] = std::make_shared<TItem>();
    }
    Player->Update_Stats();
    const int tile = record->Tile;
    if (ValidTile(tile) && Map_Tile[tile].Tile_Code == TCODE_CHEST) {
        if (!record->Script.empty()) Parse_Script(record->Script, tile, 0, 1);
        // The script may have declared this taking lawful; anything else from an owned
        // chest is a crime.
        Player->CommitedCrime = Player->CommitedCrime == -1 ? 0 : 1;
        // Measure_Noise reads this if the caller's Advance_Stage ends the player's stage;
        // ACTION_READY has the lowest base there, 80.
        Player->ActionLastTurn = ACTION_READY;
    }
    return 0;
}

int TContainer::Draw_Container() {
    gfx::SetColor(255, 255, 255);
    gfx::SetImageFont(SmallFont);
    if (Container_Window) gfx::DrawImage(Container_Window, static_cast<float>(x), static_cast<float>(y), 0);
    GUI_SHADE(x, y, WIDE, HIGH);
    if (const auto record = Selected_Ext_Tile) {
        for (int s = 0; s < SLOTS; ++s)
            if (!Empty(record->Item[s]))
                record->Item[s]->DrawIcon(Container_Slot_X(SLOTx, s), Container_Slot_Y(SLOTy, s));
    }
    gfx::SetImageFont(GameFont);
    // Item_Pointer is what Do_Functions last found; the range test keeps its 99 from being used as
    // an index.
    if (Item_Pointer < 99 && Selected_Ext_Tile && Item_Pointer >= 0 && Item_Pointer < SLOTS)
        Attach_Query_To_Mouse(Selected_Ext_Tile->Item[static_cast<std::size_t>(Item_Pointer)], 0);
    return 0;
}

// Finds the slot under the pointer on every focused frame, then acts only on a fresh click: first
// the two buttons, then the slots.
int TContainer::Do_Functions() {
    if (Pointer.Focus != FOCUS_CONTAINER_WINDOW) {
        Item_Pointer = 99;
        return 0;
    }
    const int X = Pointer.X, Y = Pointer.Y;
    Item_Pointer = 99;
    // The strict bounds keep the result within 0 to 7. An offset of (100, 50) in the grid gives
    // (50 / 42) * 4 + 100 / 42 = 4 + 2 = slot 6.
    if (SLOTx < X && X < SLOTx + 168 && SLOTy < Y && Y < SLOTy + 84)
        Item_Pointer = ((Y - SLOTy) / 42) * 4 + (X - SLOTx) / 42;
    if (Pointer.M1 != MOUSE_HIT) return 0;

    if (X > x + 196 && Y < y + 19) {
        // Close drops GUI_Container, which may be the last owner of this window, so no member may
        // be used after it, here or in the take-all branch.
        TContainer::Close();
        Pointer.ClearMouse();
        return 0;
    }
    if (X > x + 196 && y + 19 < Y && Y < y + 39) {
        // The whole sweep costs one action, ended after the loop. Items that find no room stay in
        // their slots, and Close then keeps the record.
        for (int s = 0; s < SLOTS; ++s) {
            if (Selected_Ext_Tile && !Empty(Selected_Ext_Tile->Item[s])) Xfer_Item(1, s);
            // The player sees the items leave one a frame.
            Draw_Game_Screen();
            if (Sys) Sys->Xflip();
        }
        TContainer::Close();
        Pointer.ClearMouse();
        Advance_Stage();
        return 0;
    }
    const auto record = Selected_Ext_Tile;
    // A click outside the slots takes nothing but still checks the alembic.
    if (!record || Item_Pointer >= 99) {
        Check_Alembic();
        return 0;
    }
    TItemPtr& slot = record->Item[Item_Pointer];
    if (!Held_Item) {
        if (Empty(slot)) {
            // nothing to take
        } else if (slot->Item_Category == IC_GOLD || slot->Item_Category == IC_TORCH) {
            Xfer_Item(1, Item_Pointer);
            Advance_Stage();
            return 0;
        } else {
            // With the pack window open the item goes to the hand, to be placed there; otherwise
            // straight into the pack.
            Xfer_Item(GUI_Inventory ? 2 : 1, Item_Pointer);
            Advance_Stage();
        }
    } else if (Empty(slot)) {
        slot = Held_Item;
        EQP_SFX(Held_Item);
        Held_Item = nullptr;
    } else if (slot->Description == Held_Item->Description) {
        // Items of one description that do not both combine stay where they are: nothing is merged
        // or swapped.
        if (slot->Combinable == 1 && Held_Item->Combinable == 1) {
            slot->Quantity = Add(slot->Quantity, Held_Item->Quantity); // held at the largest count
            EQP_SFX(Held_Item);
            Held_Item = nullptr;
        }
    } else {
        // slot is a reference into the record, so its old item must be saved before the held one
        // overwrites it.
        TItemPtr taken = slot;
        slot = Held_Item;
        Held_Item = std::move(taken);
        EQP_SFX(slot);
    }
    // Runs after the slots have changed, since the item just put down may be the last ingredient.
    Check_Alembic();
    return 0;
}

} // namespace qv

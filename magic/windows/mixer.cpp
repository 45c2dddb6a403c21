// The alchemy window: opening, closing with its items going back to the pack, the pointer
// over its slots and controls each frame, and its picture.
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "magic/spell_windows.h"
#include "magic/windows/alchemy_recipes.h"
#include "platform/audio.h"
#include "platform/gfx.h"
#include "script/item_piles.h"
#include "shell/framework/tw_framework.h"
#include "shell/item_sounds.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "ui/held_item.h"
#include "ui/item_tooltip.h"
#include "ui/message_box.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "world/map_model.h"

namespace qv {

namespace {

constexpr int PACK_CELLS = 69; // the pack's cells; 70 is the gold cell

void Notice() {
    if (SFX_Notice) plat::audio::PlaySound(SFX_Notice);
}

// An item the full pack cannot take goes into an empty hand, else onto a pile at the
// player's feet, so nothing a closing window held is lost.
void Return_To_Pack(TItemPtr item) {
    // Cells count from 1, so index 0 is skipped, and the gold cell is never reached. The size test
    // keeps the index valid if the inventory is shorter than the pack.
    for (int s = 1; s <= PACK_CELLS && s < static_cast<int>(Player_Inventory.size()); ++s) {
        TItemPtr& cell = Player_Inventory[static_cast<std::size_t>(s)];
        // A cell is free when it holds no item or an item with an empty name; such a nameless item
        // is replaced.
        if (cell && !cell->Description.empty()) continue;
        // The name is read before the move, which leaves item null.
        Add_Message(item->Description + " returned to inventory.", MSG_EVENT);
        cell = std::move(item);
        return;
    }
    Add_Message("Your inventory is full!", MSG_WARN);
    if (!Held_Item) {
        Add_Message(item->Description + " is now in your hand.", MSG_EVENT);
        Held_Item = std::move(item);
        return;
    }
    const int square = Player ? Nearest_Pile_Square(Player->Tile, PileSquare::NoObject, false) : -1;
    if (square <= 0) return;
    const TTInfoPtr pile = Build_Pile(square, item->Description, TCODE_CONTAINER, PILE_ITEM_TEXT);
    // The pile keeps the item itself, with whatever it has been given, not a new copy.
    if (pile) pile->Item[0] = std::move(item);
}

// Returns the slot number that indexes Mixer_Slot, or 0 when the pointer is over none. The bounds
// are strict and relative to the window's corner, so they follow it when it is dragged: with the
// window at (320, 160), the vessel answers from X 379 to 421 and Y 194 to 234.
int Slot_Under(const TMixer& m, int X, int Y) {
    if (X > m.x + 58 && X < m.x + 102 && Y > m.y + 33 && Y < m.y + 75) return 1;
    if (Y > m.y + 86 && Y < m.y + 128) {
        if (X > m.x + 31 && X < m.x + 73) return 2;
        if (X > m.x + 86 && X < m.x + 128) return 3;
    }
    return 0;
}

enum class Control { None, Mix, Handle, Close };

// The three areas do not overlap each other or the slots, so a click has one meaning at most. The
// close area's right edge depends on the picture's width, which Create must have set.
Control Control_Under(const TMixer& m, int X, int Y) {
    Control c = Control::None;
    if (X > m.x + 14 && X < m.x + 144 && Y > m.y + 158 && Y < m.y + 185) c = Control::Mix;
    if (X > m.x && X < m.x + 24 && Y > m.y && Y < m.y + 24) c = Control::Handle;
    if (X > m.x + 136 && X < m.x + m.width && Y > m.y && Y < m.y + 24) c = Control::Close;
    return c;
}

// Needs an item in hand. The checks are independent, so a stack of the wrong kind draws two
// warnings. The vessel slot takes any single item; whether it is of use is only judged when Mix is
// pressed.
void Place_Held(TMixer& m, int s) {
    bool refused = false;
    if (Held_Item->Quantity > 1) {
        Add_Message("You can only place one item into each mixer slot. Right-click on this stack of items in the "
                    "inventory window to pick up just one.",
                    MSG_WARN);
        Notice();
        refused = true;
    }
    if (s == 2 && Held_Item->Item_Category != IC_REAGENT) {
        Add_Message("You can only put Reagents in this slot.", MSG_WARN);
        Notice();
        refused = true;
    }
    if (s == 3 && Held_Item->Item_Category != IC_REACTANT) {
        Add_Message("You can only put Reactants in this slot.", MSG_WARN);
        Notice();
        refused = true;
    }
    if (!refused) {
        auto& slot = m.Mixer_Slot[static_cast<std::size_t>(s)];
        if (!slot) {
            // Played before the move, while Held_Item still refers to the item.
            EQP_SFX(Held_Item);
            slot = std::move(Held_Item);
            Held_Item = nullptr;
        } else {
            // A filled slot trades places with the hand, so the old item is not lost and the
            // player can replace an ingredient in one click.
            std::swap(slot, Held_Item);
        }
    }
    Pointer.ClearMouse();
}

// A click with something in hand places or swaps it; with an empty hand it takes out what the slot
// holds, and an empty slot does nothing.
void Slot_Click(TMixer& m, int s) {
    if (Held_Item) {
        Place_Held(m, s);
        return;
    }
    auto& slot = m.Mixer_Slot[static_cast<std::size_t>(s)];
    if (!slot) return;
    Held_Item = std::move(slot);
    slot = nullptr;
    SFX("SFX_Pickup");
}

// Each empty slot gets its own message box, so pressing Mix on an empty window shows three in
// turn. The mix runs only when all three are filled.
void Mix_Pressed(TMixer& m) {
    bool missing = false;
    if (!m.Mixer_Slot[1]) {
        MSGBox("You must place an item (such as an empty flask) in the Vessel slot before you can attempt to &MIX "
               "components.",
               "Ok", "XXX");
        missing = true;
    }
    if (!m.Mixer_Slot[2]) {
        MSGBox("You must place a ^Reagent in the Reagent Slot before attempting to &Mix components.", "Ok", "XXX");
        missing = true;
    }
    if (!m.Mixer_Slot[3]) {
        MSGBox("You must place a ^Reactant in the Reactant Slot before attempting to &Mix components.", "Ok", "XXX");
        missing = true;
    }
    if (!missing) Mix_Components(m);
}

} // namespace

void TMixer::Create() {
    if (GUI_Mixer) return;
    auto window = std::make_shared<TMixer>();
    window->Mixer_Window = LoadPicture(PIC_MIXER);
    // The window is still local at this point, so giving up here leaves GUI_Mixer null.
    if (!window->Mixer_Window) {
        Add_Message("ERROR: the alchemy window's picture could not be loaded.", MSG_HARM);
        return;
    }
    // Stored as the offset of the last pixel: a picture 160 wide gives 159.
    window->width = plat::gfx::ImageWidth(window->Mixer_Window) - 1;
    window->height = plat::gfx::ImageHeight(window->Mixer_Window) - 1;
    GUI_Mixer = std::move(window);
    SFX("SFX_Magic");
}

// The local pointer keeps the window alive while its slots are emptied, even if GUI_Mixer changes
// meanwhile. Items go back in slot order, so the vessel gets the first free cell. After a blast
// the slots are already null and nothing is returned.
void TMixer::Close() {
    const auto window = GUI_Mixer;
    if (!window) return;
    for (int s = 1; s <= 3; ++s) {
        auto& slot = window->Mixer_Slot[static_cast<std::size_t>(s)];
        if (slot) Return_To_Pack(std::move(slot));
        slot = nullptr;
    }
    if (MouseClick) plat::audio::PlaySound(MouseClick);
    // Only the window that was open goes: a blast's death may have opened a new game.
    if (GUI_Mixer == window) GUI_Mixer = nullptr;
}

// Runs in a fixed order: a drag in progress takes the whole frame, then the highlight is
// refreshed, and clicks are handled last. The return value is 0 on every path.
int TMixer::Do_Functions() {
    // Close may run inside this call and drop the window's record from GUI_Mixer.
    const auto keep = GUI_Mixer;
    const int X = Pointer.X, Y = Pointer.Y;
    if (Bite == 1) {
        // Keeps the pointer in the middle of the 24-pixel handle. The position is updated before
        // the release is checked, so the window also follows the pointer on the frame the button
        // comes up.
        x = X - 12;
        y = Y - 12;
        if (Pointer.M1 == MOUSE_UP) Bite = 0;
        return 0;
    }
    HL_Mixer_Item = Slot_Under(*this, X, Y);
    const Control control = Control_Under(*this, X, Y);
    // Only the frame on which the button goes down acts; holding it does not repeat a click.
    if (Pointer.M1 != MOUSE_HIT) return 0;
    // The window starts to move on the next frame, when the branch above sees Bite set.
    if (control == Control::Handle) Bite = 1;
    if (control == Control::Close) {
        Close();
        return 0;
    }
    if (HL_Mixer_Item > 0) Slot_Click(*this, HL_Mixer_Item);
    // Mixes only while this window is still the open one. The mix itself may close it, and keep
    // then holds the object until this call returns.
    if (control == Control::Mix && GUI_Mixer == keep) Mix_Pressed(*this);
    return 0;
}

void TMixer::Draw_Window() {
    const auto m = GUI_Mixer;
    if (!m) return;
    namespace gfx = plat::gfx;
    gfx::SetColor(255, 255, 255);
    gfx::SetAlpha(1.0f);
    gfx::DrawImage(m->Mixer_Window, static_cast<float>(m->x), static_cast<float>(m->y), 0);
    GUI_SHADE(m->x, m->y, m->width, m->height);
    // Icon positions relative to the window's corner. Row 0 is a filler so that slot numbers index
    // the table directly; at (320, 160) the vessel's icon is drawn at (400, 215).
    constexpr int CENTRE[4][2] = {{0, 0}, {80, 55}, {52, 108}, {108, 108}};
    for (int s = 1; s <= 3; ++s)
        if (const auto& item = m->Mixer_Slot[static_cast<std::size_t>(s)])
            item->DrawIcon(m->x + CENTRE[s][0], m->y + CENTRE[s][1]);
    // The item query is left out while something is in hand, and an empty slot under the pointer
    // shows none.
    if (m->HL_Mixer_Item > 0 && !Held_Item)
        if (const auto& item = m->Mixer_Slot[static_cast<std::size_t>(m->HL_Mixer_Item)])
            Attach_Query_To_Mouse(item, 0);
}

} // namespace qv

#include "dialogue/trade_mode.h"

#include "animation/effects.h"
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "dialogue/merchant_stock.h"
#include "dialogue/merchant_table.h"
#include "dialogue/screen_pictures.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "render/game_screen.h"
#include "shell/prompt_frames.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/equipment_window.h"
#include "ui/item_tooltip.h"
#include "ui/message_log.h"
#include "ui/pointer.h"

namespace qv {

int Trade_Slot = 0;
int Trade_Area = TRADE_AREA_NONE;
int Trade_Known = 0;
plat::gfx::ImagePtr Trade_Menu;
plat::gfx::ImagePtr Inventory_Window;

namespace {

namespace gfx = plat::gfx;

constexpr float CELL = 42.0f;
constexpr float BAND = 419.0f; // the height of the grids' pointer band
constexpr float GRID = 293.0f; // the width of a grid's pointer test

int Grid_Cell(int x, int y, float left, float top) {
    return 7 * static_cast<int>((static_cast<float>(y) - top) / CELL) +
           static_cast<int>((static_cast<float>(x) - left) / CELL) + 1;
}

// Stock, gold and the stamp of the opening; the merchant's line on what he has.
int Open_Stock(TMerchant& merchant, const TMerchantRow& row, const std::string& key) {
    const int today = Sys->TGDays;
    const auto file = Open_Merchant_File(key);
    const int s = file ? file->stamp : 0;
    if (file && !Stock_Stale(today, s)) {
        Merchant_Says(row, ": I don't believe I've gotten any new inventory since your last visit, but please take a "
                           "look.");
        merchant.Gold = file->gold;
        for (std::size_t k = 0; k < file->items.size(); ++k) merchant.item[k + 1] = file->items[k];
        return s;
    }
    Merchant_Says(row, ": I just got some new items recently. I'm sure I've got something of interest to you.");
    Fill_Stock(merchant, row);
    merchant.Gold = row.Start_Gold;
    return s;
}

// The screen's pictures and merchant go with the screen, however it is left.
struct TradeScope {
    ~TradeScope() {
        Trade_Menu = nullptr;
        Inventory_Window = nullptr;
        Merchant = nullptr;
    }
};

void Right_Press(const TMerchantRow& row) {
    if (Trade_Area == TRADE_AREA_PLAYER && Slot_Filled(Trade_Slot)) {
        if (Trade_Known != 0)
            Trade_Appraise(Trade_Slot, row);
        else
            Trade_Identify(Trade_Slot, row);
    } else if (Trade_Area == TRADE_AREA_MERCHANT && Merchant && Merchant->item[static_cast<std::size_t>(Trade_Slot)]) {
        Trade_Inspect(Trade_Slot);
    }
}

void Left_Press(const TMerchantRow& row) {
    switch (Trade_Area) {
    case TRADE_AREA_PLAYER:
        if (Slot_Filled(Trade_Slot)) Trade_Sell(Trade_Slot, row, Trade_Known);
        break;
    case TRADE_AREA_MERCHANT:
        if (Merchant && Merchant->item[static_cast<std::size_t>(Trade_Slot)]) Trade_Buy(Trade_Slot, row);
        break;
    case TRADE_AREA_LEAVE:
        Sys->WINDOW_TRADE = 0;
        break;
    case TRADE_AREA_EQUIPMENT:
        if (GUI_Paperdoll)
            TPaperdoll::Close();
        else
            TPaperdoll::Create(35.0f, 40.0f);
        break;
    default:
        break;
    }
}

void Frame(const TMerchantRow& row) {
    Trade_Slot = 0;
    Trade_Area = TRADE_AREA_NONE;
    Pointer.UpdatePointer();
    Draw_Game_Screen();
    Sys->SoundEngine_Update();
    Trade_Hover();
    Trade_Known = Player->Ability_ID(Slot_Item(Trade_Slot).Rarity);
    if (Trade_Area == TRADE_AREA_PLAYER) {
        Attach_Query_To_Mouse(Slot_Ptr(Trade_Slot), 0);
    } else if (Trade_Area == TRADE_AREA_MERCHANT) {
        if (const auto& item = Merchant->item[static_cast<std::size_t>(Trade_Slot)]) Attach_Query_To_Mouse(item, 1);
    }
    gfx::SetColor(255, 255, 255);
    gfx::SetAlpha(1.0f);
    gfx::DrawImage(Pointer.GFX[CURSOR_ARROW], static_cast<float>(Pointer.X), static_cast<float>(Pointer.Y), 0);
    if (plat::input::KeyDown(plat::input::KEY_ESCAPE)) Sys->WINDOW_TRADE = 0;
    if (Pointer.M2 == MOUSE_HIT) Right_Press(row);
    if (Pointer.M1 == MOUSE_HIT) {
        Left_Press(row);
        plat::input::FlushKeys();
        Player->Update_Stats();
    }
    Sys->Xflip();
}

} // namespace

void Merchant_Says(const TMerchantRow& row, const std::string& text) {
    Add_Message(std::string(row.Merchant_Name) + text, MSG_STORY);
}

void Merchant_Refuses(const TMerchantRow& row, const std::string& text) {
    Merchant_Says(row, text);
    if (SFX_Notice) plat::audio::PlaySound(SFX_Notice);
}

void Trade_Hover() {
    const int x = Pointer.X;
    const int y = Pointer.Y;
    if (Pointer.Focus >= FIRST_QUICK_SLOT) {
        Trade_Slot = Pointer.Focus;
        Trade_Area = TRADE_AREA_PLAYER;
    }
    const float fy = static_cast<float>(y);
    const float fx = static_cast<float>(x);
    if (!(Trade_InvY < fy && fy < Trade_InvY + BAND)) return;
    if (const auto& doll = GUI_Paperdoll) {
        for (const TSlotLayout& r : Slot_Layout) {
            int sx = r.x;
            int sy = r.y;
            if (r.slot < FIRST_QUICK_SLOT) {
                sx = static_cast<int>(static_cast<float>(r.x) + doll->x);
                sy = static_cast<int>(static_cast<float>(r.y) + doll->y);
            }
            if (sx < x && x < sx + SLOT_SQUARE && sy < y && y < sy + SLOT_SQUARE) Trade_Slot = r.slot;
        }
        Trade_Area = TRADE_AREA_PLAYER;
    } else if (Trade_InvX < fx && fx < Trade_InvX + GRID) {
        Trade_Slot = Grid_Cell(x, y, Trade_InvX, Trade_InvY);
        Trade_Area = TRADE_AREA_PLAYER;
    }
    if (Trade_TrdX < fx && fx < Trade_TrdX + GRID) {
        Trade_Slot = Grid_Cell(x, y, Trade_TrdX, Trade_TrdY);
        Trade_Area = TRADE_AREA_MERCHANT;
    }
    if (342 < x && x < 453) {
        if (342 < y && y < 365) Trade_Area = TRADE_AREA_EQUIPMENT;
        if (420 < y && y < 443) Trade_Area = TRADE_AREA_LEAVE;
    }
}

int Trade_Mode(const std::string& key) {
    // The key may come from a map state in the save folder or the console, and it names a
    // file: only the ten merchants' keys get as far as the stock, a sound or the screen.
    const TMerchantRow* row = Find_Merchant(key);
    if (!row) {
        Add_Message("No merchant trades under the name \"" + key + "\".", MSG_WARN);
        return 0;
    }
    plat::input::FlushKeys();
    if (MouseClick) plat::audio::PlaySound(MouseClick);
    Sys->WINDOW_TRADE = 1;
    TradeScope scope;
    Merchant = std::make_shared<TMerchant>();
    const int stamp = Open_Stock(*Merchant, *row, key);
    if (!Inventory_Window) Inventory_Window = Screen_Picture(PIC_INVENTORY_WINDOW);
    if (!Trade_Menu) Trade_Menu = Screen_Picture(PIC_TRADE_MENU);
    Present_Promptly(1);

    while (Sys->WINDOW_TRADE != 0) Frame(*row);

    // The Esc that closed the screen is also a typed character: left queued, the map would
    // take it as a request for the options.
    Pointer.ClearMouse();
    plat::input::FlushKeys();
    SFX("SFX_CloseWin");
    Merchant_Says(*row, ": Thank you for your business!");
    // A ledger the cache refuses is kept as this visit left it, so that his side of the
    // trade stays with the player's: his next visit opens it, and a save must write it.
    if (!Save_Merchant_File(key, Closing_Stamp(Sys->TGDays, stamp), *Merchant))
        Add_Message("The merchant's ledger could not be written to the save folder. His stock and gold are kept as "
                    "you left them, and no game can be saved until it can be written.",
                    MSG_HARM);
    Trade_Menu = nullptr;
    Inventory_Window = nullptr;
    Merchant = nullptr;
    if (GUI_Paperdoll) TPaperdoll::Close();
    Player->Update_Stats();
    Overlay_Update();
    return 0;
}

} // namespace qv

// The trade screen: the player's side on the left, the merchant's stock on the right,
// both purses, identification for a fee, selling and buying. Opened by init_trade.
#pragma once

#include "platform/gfx.h"

#include <string>

namespace qv {

struct TMerchantRow;

// What the pointer is over in one frame of the trade screen.
enum : int {
    TRADE_AREA_NONE = 0,
    TRADE_AREA_PLAYER = 1,   // a cell of the player's grid, an equipment slot or a quick slot
    TRADE_AREA_MERCHANT = 2, // a cell of the merchant's grid
    TRADE_AREA_LEAVE = 3,
    TRADE_AREA_EQUIPMENT = 4,
};

// The hover state of the current frame, worked out afresh each frame.
extern int Trade_Slot;
extern int Trade_Area;
extern int Trade_Known; // whether the player recognises the item at Trade_Slot of his side

// The top-left corners of the player's and the merchant's grids of 7 x 10 cells of 42.
inline constexpr float Trade_InvX = 15.0f;
inline constexpr float Trade_InvY = 30.0f;
inline constexpr float Trade_TrdX = 485.0f;
inline constexpr float Trade_TrdY = 30.0f;

// The trade panel between the grids and the frame behind each grid; null outside the screen.
extern plat::gfx::ImagePtr Trade_Menu;
extern plat::gfx::ImagePtr Inventory_Window;

// The whole trade screen with the merchant of that key, until the player leaves. Always 0.
int Trade_Mode(const std::string& key);

// The hover test of one frame from the pointer: sets Trade_Slot and Trade_Area.
void Trade_Hover();

// The operations of one click, each with the slot under the pointer and the merchant's row.
void Trade_Identify(int slot, const TMerchantRow& row); // the paid identification offer
void Trade_Sell(int slot, const TMerchantRow& row, int known);
void Trade_Appraise(int slot, const TMerchantRow& row);
void Trade_Buy(int slot, const TMerchantRow& row);
void Trade_Inspect(int slot);

// A line of the merchant's in the log: his name, then the text, which begins with ": ".
void Merchant_Says(const TMerchantRow& row, const std::string& text);
// The same with the refusal sound.
void Merchant_Refuses(const TMerchantRow& row, const std::string& text);

} // namespace qv

// The trade tests: the dialog fixture with the shipped item sheet, a save folder of its own
// with its working cache, a blank pack and a player with gold, and a way to read the log.
#pragma once

#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "dialogue/merchant_stock.h"
#include "dialogue/merchant_table.h"
#include "items/master_item.h"
#include "persistence/save_folder.h"
#include "platform/fs.h"
#include "tests/ui/ui_fixture.h"
#include "ui/message_log.h"

#include <string>
#include <utility>
#include <vector>

namespace qvtest {

class TradeTest : public DialogTest {
protected:
    TradeTest() {
        qv::Load_Master_Item_Sheet(QV_SOURCE_DIR "/content/embedded/master_item_sheet.csv");
        qv::SavePath = dir_ / "save/";
        plat::fs::CreateDir(qv::SavePath);
        plat::fs::CreateDir(qv::MapStateCache());
        qv::Player_Inventory.assign(qv::PLAYER_INVENTORY_ENTRIES, nullptr);
        for (auto& slot : qv::Player_Inventory) slot = std::make_shared<qv::TItem>();
        qv::Player->Name = "Tess";
        qv::Message_List.clear();
    }
    ~TradeTest() override { qv::SavePath.clear(); }

    static const qv::TMerchantRow& Row(const char* key) { return *qv::Find_Merchant(key); }

    // The log oldest first, as (text, style).
    static std::vector<std::pair<std::string, int>> Log() {
        std::vector<std::pair<std::string, int>> lines;
        for (auto it = qv::Message_List.rbegin(); it != qv::Message_List.rend(); ++it)
            lines.emplace_back((*it)->TextLine, (*it)->style);
        return lines;
    }
    // The log oldest first as one text, its lines joined by spaces, so that a wrapped
    // message reads whole.
    static std::string Joined() {
        std::string all;
        for (const auto& [text, style] : Log()) all += (all.empty() ? "" : " ") + text;
        return all;
    }
    // Whether the texts stand in the log in this order.
    static bool Logged_In_Order(const std::vector<std::string>& texts) {
        const std::string all = Joined();
        std::size_t at = 0;
        for (const auto& t : texts) {
            const auto found = all.find(t, at);
            if (found == std::string::npos) return false;
            at = found + t.size();
        }
        return true;
    }
    static int Count_Of(const std::string& text) {
        const std::string all = Joined();
        int n = 0;
        for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
        return n;
    }

    static qv::TItemPtr Item(const std::string& name, int category, int value, int quantity = 0) {
        auto item = std::make_shared<qv::TItem>();
        item->Description = name;
        item->Item_Category = category;
        item->Value = value;
        item->Quantity = quantity;
        item->Combinable = quantity > 0 ? 1 : 0;
        item->Rarity = 1;
        return item;
    }
};

} // namespace qvtest

// What the tests of the death screen and of camping share: the built game around a player on
// a floor of plain cells, and the main menu answered as a player in a hurry answers it once
// the death screen has led there (New Game, then the premade fighter in the editor).
#pragma once

#include "creatures/entity.h"
#include "platform/input.h"
#include "shell/system.h"
#include "tests/support/front_fixture.h"
#include "tests/support/map_in_view.h"
#include "tests/support/scheduled_input.h"
#include "world/map_model.h"

#include <memory>

namespace qvtest {

class DeathTest : public FrontTest {
protected:
    // A player of 5 of 10 hit and mana points on (50, 100) of a map of dry, open, empty
    // floor, the view on him.
    void Player_On_Open_Floor() {
        qv::Player = std::make_shared<qv::TEntity>();
        qv::Player->X = 50;
        qv::Player->Y = 100;
        qv::Player->Tile = qv::TileAt(50, 100);
        qv::Player->Current_HP = qv::Player->Current_MP = 5;
        qv::Player->MAX_HP = qv::Player->MAX_MP = 10;
        qv::Player->Action = qv::ACTION_READY;
        qv::Player->Axiom = "Virtuous";
        for (auto& cell : qv::Map_Tile) {
            cell = qv::TTile{};
            cell.Base = FLOOR;
        }
        View_On_Player();
    }
    static constexpr int FLOOR = 10;
};

// Answers the title menu when it opens: New Game clicked on its second frame and, once the
// fade into the editor is over, F1 for the premade fighter. The schedule's observer is
// taken; `also` runs at every frame besides.
class MenuToNewGame {
public:
    explicit MenuToNewGame(ScheduledInput& in, std::function<void(int)> also = {}) : in_(in) {
        in.OnFrame([this, also](int frame) {
            if (also) also(frame);
            if (menu_at_ >= 0 || !qv::Sys || qv::Sys->AtMainMenu != 1) return;
            menu_at_ = frame;
            in_.Click(frame + 2, 400, NEW_GAME_Y);
            const int editor = frame + 3 + FADE_FRAMES;
            in_.At(editor + 2).KeyDown(plat::input::KEY_F1);
            in_.At(editor + 4).KeyUp(plat::input::KEY_F1);
        });
    }
    // The frame on which the menu was first seen; -1 before.
    int Menu_At() const { return menu_at_; }

private:
    static constexpr int NEW_GAME_Y = 380;
    static constexpr int FADE_FRAMES = 255;
    ScheduledInput& in_;
    int menu_at_ = -1;
};

} // namespace qvtest

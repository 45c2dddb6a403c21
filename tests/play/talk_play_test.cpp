// A conversation played on the shipped map "35" with the premade fighter: he walks up to
// Farwick, clicks him and answers him response by response, as a player reads and clicks
// them; the smith remembers him the next time.
#include "creatures/entity.h"
#include "persistence/map_load.h"
#include "platform/gfx.h"
#include "render/game_screen.h"
#include "script/script.h"
#include "shell/program/main_loop.h"
#include "shell/system.h"
#include "tests/play/play_run.h"
#include "tests/play/play_screen.h"
#include "tests/support/scheduled_input.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

constexpr int FARWICK = 57;

class PlayTalk : public ::testing::Test {
protected:
    void SetUp() override {
        if (!qvtest::Game_Built()) GTEST_SKIP() << "the game folder is not built";
        ASSERT_TRUE(run_.in_game_folder);
        ASSERT_TRUE(qvtest::Quick_Start());
        ASSERT_EQ(Map_Filename, "35");
        in_ = std::make_unique<qvtest::ScheduledInput>();
        in_->SetPatience(200);
        gfx::StartDrawLog();
    }
    void TearDown() override { in_.reset(); }

    static TEntityPtr Person(int id) {
        for (const auto& e : Entity_List)
            if (e->ID == id) return e;
        return nullptr;
    }

    // A free cell beside the person, in sight of him.
    static int Beside(const TEntity& e) {
        for (int r = 1; r <= 4; ++r)
            for (int dy = -2 * r; dy <= 2 * r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const int t = e.Tile + 100 * dy + dx;
                    if (t < 0 || t >= static_cast<int>(Map_Tile.size())) continue;
                    if (Map_Tile[static_cast<std::size_t>(t)].Barrier != 0) continue;
                    bool taken = false;
                    for (const auto& o : Entity_List) taken = taken || o->Tile == t;
                    if (taken || Distance(t, e.Tile) > 200) continue;
                    // Sight is judged from where the player stands.
                    const int from = Player->Tile;
                    Parse_Script("move_player " + std::to_string(t), Player->Tile, 0, 0);
                    if (Player->Tile == t && LineOfSight(t, e.Tile, 0) == 0) return t;
                    Parse_Script("move_player " + std::to_string(from), Player->Tile, 0, 0);
                }
        return -1;
    }

    // Clicks the given responses in turn, each when a frame shows it: the first line of its
    // text, drawn in its band, is pressed 4 pixels below its top. The statements each frame
    // shows are collected.
    void Answer(std::vector<std::string> picks) {
        next_ = 0;
        pressed_at_ = -10;
        in_->OnFrame([this, picks](int f) {
            // The trade screen a response opens is left by its button, as a player leaves it.
            if (Sys && Sys->WINDOW_TRADE != 0 && f > pressed_at_ + 2) {
                in_->Click(f, 400, 430);
                pressed_at_ = f;
                gfx::ClearDrawLog();
                return;
            }
            for (const gfx::DrawCall& c : gfx::DrawLog()) {
                if (c.kind != gfx::DrawKind::Text) continue;
                const std::string text(c.name);
                if (c.r == 0 && c.b == 50 && !text.empty()) offered_.insert(text);
                if (c.r == 25 && c.g == 15 && (shown_.empty() || shown_.back() != text)) shown_.push_back(text);
                if (next_ < picks.size() && f > pressed_at_ + 2 && c.r == 0 && c.b == 50 &&
                    text.rfind(picks[next_].substr(0, 20), 0) == 0) {
                    in_->Click(f, 10, static_cast<int>(c.y) + 4);
                    pressed_at_ = f;
                    ++next_;
                    break;
                }
            }
            gfx::ClearDrawLog();
        });
    }
    // Pointed at and clicked once the player may act; the conversation runs inside the pass
    // of the click, which presents its frames.
    void Talk_To(const TEntity& e) {
        for (int tries = 0; tries < 100; ++tries) {
            // He walks about his smithy: the player steps up to him again when he has.
            if (LineOfSight(Player->Tile, e.Tile, 0) != 0 || Distance(Player->Tile, e.Tile) > 200) {
                ASSERT_GE(Beside(e), 0);
                Player->Action = ACTION_READY;
            }
            in_->At(in_->Frame()).Move(qvtest::Screen_X(e.Tile), qvtest::Screen_Y(e.Tile));
            Main_Loop_Pass();
            if (HL_Entity.get() != &e || Sys->STAGE != 1 || Player->Action != ACTION_READY) continue;
            const int before = in_->Frame();
            in_->At(before).Press();
            pressed_at_ = before; // its release is sent with the next frame: no press then
            in_->At(before + 1).Release();
            Main_Loop_Pass();
            ASSERT_GT(in_->Frame(), before + 2) << "the click opened the conversation; the log says: "
                                                << (Message_List.empty() ? "" : Message_List.front()->TextLine);
            return;
        }
        FAIL() << "Farwick could not be clicked";
    }
    bool Shown(const std::string& start) const {
        for (const std::string& s : shown_)
            if (s.rfind(start, 0) == 0) return true;
        return false;
    }

    qvtest::GameRun run_{35};
    std::unique_ptr<qvtest::ScheduledInput> in_;
    std::vector<std::string> shown_;
    std::set<std::string> offered_;
    std::size_t next_ = 0;
    int pressed_at_ = -10;
};

TEST_F(PlayTalk, FarwickIsMetGivesHisQuestTradesAndRemembers) {
    const TEntityPtr farwick = Person(FARWICK);
    ASSERT_TRUE(farwick) << "Farwick lives in the village of map 35";
    ASSERT_EQ(farwick->Alignment, ALIGN_FRIENDLY);
    Answer({"You keep glancing", "I'll go and look for it.", "Let me see what you have", "Farewell, Farwick."});
    try {
        Talk_To(*farwick);
    } catch (const qvtest::ScreenStillOpen&) {
        FAIL() << "a response was never offered; offered: " << ::testing::PrintToString(offered_);
    }
    EXPECT_TRUE(Shown("Mind the sparks, stranger!")) << "his first-meeting statement";
    EXPECT_TRUE(Shown("Sharp eyes."));
    EXPECT_TRUE(Shown("Would you?"));
    EXPECT_TRUE(Shown("Have a look.")) << "his answer after the trade screen";
    EXPECT_EQ(Sys->Quest[4], 1);
    EXPECT_EQ(next_, 4u) << ::testing::PrintToString(shown_);
    EXPECT_EQ(Sys->NPCHistory[FARWICK - 50], 1);
    EXPECT_EQ(Pointer.M1, MOUSE_UP);
    EXPECT_EQ(Player->Action, ACTION_READY);

    shown_.clear();
    Answer({"About that Mithril", "Farewell, Farwick."});
    Talk_To(*farwick);
    EXPECT_TRUE(Shown("Back again, " + Player->Name + "?")) << "met before: his later-meeting opening";
    EXPECT_TRUE(Shown("Any luck?"));
    EXPECT_FALSE(Shown("Mind the sparks"));
}

} // namespace

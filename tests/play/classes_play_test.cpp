// Each premade hero other than the fighter played through the first chapter of the main
// line's walkthrough (route/main_line.txt) from a new game begun in the character editor,
// fighting as his class fights: the rogue by her blade, the magick user by Fire Dart, the
// healer by Fleshboil (healing herself by Divine Heal), the ranger by his bow.
#include "tests/play/route_play.h"

#include "creatures/entity.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using qvtest::Fighting;
using qvtest::RoutePlay;

const char* const ROUTE = QV_SOURCE_DIR "/tests/play/route/main_line.txt";

// The hero of each test is named by the test's first word.
class PlayClasses : public RoutePlay {
protected:
    PlayClasses() {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        const struct {
            const char* word;
            const char* stem;
            const char* cls;
            Fighting fighting;
        } heroes[] = {
            {"Rogue", "rogue", "Rogue", {Fighting::Blade}},
            {"MagickUser", "magick", "Magick User", {Fighting::Spell, 0}},
            {"Healer", "healer", "Healer", {Fighting::Spell, 1, 0}},
            {"Ranger", "ranger", "Ranger", {Fighting::Bow}},
        };
        for (const auto& h : heroes)
            if (test.rfind(h.word, 0) == 0) {
                hero_ = h.stem;
                class_ = h.cls;
                fighting_ = h.fighting;
            }
    }
    void Chapter1() {
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_EQ(qv::Player->Class, class_) << "the editor's key began the game with another hero";
        Play_Chapter(qvtest::Read_Route(ROUTE), 1);
        for (const auto& [chapter, frames] : frames_played_) std::printf("chapter %d: %d frames\n", chapter, frames);
        std::printf("%d spells cast at foes, %d arrows loosed\n", casts_, shots_);
        // The chapter's foes fell to the class's own way of fighting.
        if (fighting_.style == Fighting::Spell) {
            EXPECT_GT(casts_, 0);
        }
        if (fighting_.style == Fighting::Bow) {
            EXPECT_GT(shots_, 0);
        }
    }
    std::string class_;
};

TEST_F(PlayClasses, RogueThroughChapter1ByTheBlade) {
    Chapter1();
}

TEST_F(PlayClasses, MagickUserThroughChapter1ByFireDart) {
    Chapter1();
}

TEST_F(PlayClasses, HealerThroughChapter1ByFleshboilAndDivineHeal) {
    Chapter1();
}

TEST_F(PlayClasses, RangerThroughChapter1ByTheBow) {
    Chapter1();
}

} // namespace

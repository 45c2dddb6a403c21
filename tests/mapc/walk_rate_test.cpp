// The creature sheet's walk timing as the map compiler checks it: a walker below speed 1
// changes picture every Rate frames, so its Rate must be 1 or more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/mapc/references.h"

namespace {

// A row as the sheet reader splits it: an empty cell 0, the name in 1, the kind in 2.
std::vector<std::string> Row(const std::string& speed, const std::string& rate) {
    // Built cell by cell, each from its own text, rather than by overwriting short texts.
    std::vector<std::string> row = {"", "Walker", "7"};
    row.resize(35, "0");
    row[qv::mapc::SHEET_SPEED] = speed;
    row[qv::mapc::SHEET_RATE] = rate;
    return row;
}

TEST(WalkRateCheck, SlowWalkersNeedARateOfOneOrMore) {
    const struct {
        const char* speed;
        const char* rate;
        bool refused;
    } cases[] = {
        {"0.35", "0", true}, {"0.99", "-1", true}, {"0.5", "", true}, {"0.5", "abc", true},
        {"0.5", "1", false}, {"0.75", "4", false}, {"1", "0", false}, {"1.5", "0", false}, // fast walkers skip the rate
    };
    for (const auto& c : cases) {
        qv::tools::Errors errors;
        qv::mapc::CheckWalkRate(Row(c.speed, c.rate), "entities.csv", 9, errors);
        EXPECT_EQ(!errors.Empty(), c.refused) << c.speed << " / " << c.rate;
        if (c.refused) {
            EXPECT_EQ(errors.Joined(), std::string("entities.csv:9: kind 7 walks at speed ") + c.speed + " with Rate " +
                                           c.rate + ": a walker below speed 1 needs a Rate of 1 or more");
        }
    }
}

} // namespace

// The creature list stays walkable while the walk itself removes and adds creatures.
#include "tests/creatures/creature_fixture.h"

namespace qvtest {
namespace {

using namespace qv;

std::shared_ptr<TEntity> Being(int id) {
    auto e = std::make_shared<TEntity>();
    e->ID = id;
    return e;
}

std::vector<int> Ids(TEntityList& list) {
    std::vector<int> ids;
    for (const auto& e : list) ids.push_back(e->ID);
    return ids;
}

TEST(EntityListTest, RemovingDuringAWalkSkipsTheRemovedAndVisitsTheAppendedLast) {
    TEntityList list{Being(1), Being(2), Being(3), Being(4)};
    auto two = list.Snapshot()[1];
    auto four = list.Snapshot()[3];
    std::vector<int> visited;
    for (const auto& e : list) {
        visited.push_back(e->ID);
        if (e->ID == 1) list.Remove(four.get()); // a later entry: never visited
        if (e->ID == 2) {
            list.Remove(two.get()); // the current entry: safe, and the walk goes on
            list.push_back(Being(5));
        }
        if (e->ID == 5) list.push_back(Being(6));
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 5, 6}));
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 3, 5, 6}));
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(two->ID, 2); // still alive through the walk's own reference
}

TEST(EntityListTest, NestedWalksAndClearing) {
    TEntityList list{Being(1), Being(2), Being(3)};
    int inner = 0;
    for (const auto& outer : list) {
        for (const auto& e : list) {
            ++inner;
            if (outer->ID == 1 && e->ID == 3) list.Remove(e.get());
        }
    }
    EXPECT_EQ(inner, 3 + 2);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2}));

    int seen = 0;
    for (const auto& e : list) {
        ++seen;
        (void)e;
        list.clear();
    }
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(list.empty());
    // Emptied and filled anew under a walk (a map change): the new creatures are not the
    // old walk's to visit.
    list = {Being(1), Being(2)};
    std::vector<int> walked;
    for (const auto& e : list) {
        walked.push_back(e->ID);
        list.clear();
        list.push_back(Being(8));
        list.push_back(Being(9));
    }
    EXPECT_EQ(walked, std::vector<int>{1});
    EXPECT_EQ(Ids(list), (std::vector<int>{8, 9}));
    list = {Being(7)};
    EXPECT_EQ(Ids(list), std::vector<int>{7});
    EXPECT_FALSE(list.Remove(nullptr));
    list.push_back(nullptr); // ignored
    EXPECT_EQ(list.size(), 1u);
}

} // namespace
} // namespace qvtest

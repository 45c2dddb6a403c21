/*
 * Registers byte arrays under names and reads them back by pointer, by length and through the
 * incbin:: protocol of the stream layer. The registry is shared by the process and nothing here
 * removes an entry, so each test uses names of its own.
 */
#include "platform/stream.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const std::uint8_t kSheet[] = {'i', 'd', ',', '1', '\r', '\n'};
const std::uint8_t kOther[] = {'x'};

TEST(Incbin, ExactCaseReadOnlyAndNotCopied) {
    ASSERT_TRUE(plat::RegisterIncbin("incbin/test_entities.csv", kSheet, sizeof kSheet));
    // The same address comes back, so the registry keeps the pointer and the array must outlive
    // it. The arrays here are static for that reason.
    EXPECT_EQ(plat::IncbinPtr("incbin/test_entities.csv"), kSheet);
    EXPECT_EQ(plat::IncbinLen("incbin/test_entities.csv"), 6);

    EXPECT_EQ(plat::LoadText("incbin::incbin/test_entities.csv"), "id,1\r\n");
    EXPECT_EQ(plat::LoadText("INCBIN::incbin/test_entities.csv"), "id,1\r\n") << "the protocol has no case";
    EXPECT_FALSE(plat::LoadText("incbin::incbin/Test_Entities.csv")) << "the name has";
    EXPECT_EQ(plat::IncbinPtr("incbin/Test_Entities.csv"), nullptr);
    EXPECT_EQ(plat::IncbinLen("incbin/Test_Entities.csv"), -1);

    // Asking for write access fails the whole open, even when reading is asked for too.
    EXPECT_EQ(plat::OpenStream("incbin::incbin/test_entities.csv", false, true), nullptr);
    EXPECT_EQ(plat::OpenStream("incbin::incbin/test_entities.csv", true, true), nullptr);

    plat::LEStream s(plat::ReadStream("incbin::incbin/test_entities.csv"));
    EXPECT_EQ(s.ReadLine(), "id,1");
    EXPECT_TRUE(s.Eof());
}

TEST(Incbin, DuplicateRefusedAndNamesInRegistrationOrder) {
    ASSERT_TRUE(plat::RegisterIncbin("incbin/test_b", kOther, sizeof kOther));
    ASSERT_TRUE(plat::RegisterIncbin("incbin/test_a", kSheet, sizeof kSheet));
    EXPECT_FALSE(plat::RegisterIncbin("incbin/test_b", kSheet, sizeof kSheet));
    EXPECT_EQ(plat::IncbinPtr("incbin/test_b"), kOther) << "a refused registration changes nothing";
    EXPECT_EQ(plat::IncbinLen("incbin/test_b"), 1);

    const auto names = plat::IncbinNames();
    const auto b = std::find(names.begin(), names.end(), "incbin/test_b");
    const auto a = std::find(names.begin(), names.end(), "incbin/test_a");
    ASSERT_NE(b, names.end());
    ASSERT_NE(a, names.end());
    // Sorted names would put test_a first; test_b leads because it was registered first.
    EXPECT_LT(b, a);
    EXPECT_EQ(std::count(names.begin(), names.end(), "incbin/test_b"), 1);

    // Null is refused with a length of 3 but accepted with 0, which makes an entry that loads as
    // an empty text.
    EXPECT_FALSE(plat::RegisterIncbin("incbin/test_null", nullptr, 3));
    EXPECT_TRUE(plat::RegisterIncbin("incbin/test_empty", nullptr, 0));
    EXPECT_EQ(plat::LoadText("incbin::incbin/test_empty"), "");
}

} // namespace

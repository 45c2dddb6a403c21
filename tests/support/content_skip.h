// The skip of a test that reads the built game content (pictures, fonts, sounds, maps,
// the game folder): a skip where the content was not built, as when a test program is
// built alone; under CI=true, where everything is built first, a failure, so that
// content missing from the build can never pass as a skipped test.
#pragma once

#include <gtest/gtest.h>

namespace qvtest {

// True under CI=true: every test program's content must have been built.
bool Content_Required();

} // namespace qvtest

// Use as `QV_SKIP_WITHOUT_CONTENT(Built()) << "what is missing";` at the top of a test.
#define QV_SKIP_WITHOUT_CONTENT(built)                                                                                 \
    if (built) {                                                                                                       \
    } else                                                                                                             \
        return GTEST_MESSAGE_AT_(__FILE__, __LINE__, "built content missing",                                          \
                                 ::qvtest::Content_Required() ? ::testing::TestPartResult::kFatalFailure               \
                                                              : ::testing::TestPartResult::kSkip)

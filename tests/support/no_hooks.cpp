#include "tests/support/suite_hooks.h"

namespace qvtest {

void InstallSuiteHooks() {}

} // namespace qvtest

// The error a broken archive raises. Its text is what start-up prints before it ends.
#pragma once

#include <stdexcept>
#include <string>

namespace qv {

class TPakError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace qv

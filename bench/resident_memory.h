#pragma once

#include <cstdint>

namespace bench {

// The resident set size of this process in bytes, from /proc/self/statm; 0 when it cannot be read.
std::int64_t residentBytes();

} // namespace bench

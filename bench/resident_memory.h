#pragma once

#include <cstdint>

namespace bench {

// The resident set size of this process in bytes, from /proc/self/statm, once the allocator has given
// back the free memory it holds; 0 when it cannot be read.
std::int64_t residentBytes();

} // namespace bench

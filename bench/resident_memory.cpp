#include "resident_memory.h"

#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace bench {

std::int64_t residentBytes() {
    // Free memory that the allocator still holds (in any thread's arena) is no growth of the program's.
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    std::int64_t sizePages = 0, residentPages = 0;
    if (!(statm >> sizePages >> residentPages)) return 0;
    return residentPages * sysconf(_SC_PAGESIZE);
}

} // namespace bench

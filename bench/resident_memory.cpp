#include "resident_memory.h"

#include <fstream>
#include <unistd.h>

namespace bench {

std::int64_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t sizePages = 0, residentPages = 0;
    if (!(statm >> sizePages >> residentPages)) return 0;
    return residentPages * sysconf(_SC_PAGESIZE);
}

} // namespace bench

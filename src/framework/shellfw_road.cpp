/*
 * Holds the single process-wide road state, created on first use.
 */
#include "framework/shellfw_road.h"

namespace fw::detail {

RoadState& road() {
    static RoadState state;
    return state;
}

} // namespace fw::detail

#pragma once

// The key to the members that only the framework calls.

#include "detail/internal.h"

#include "framework/passkey.h"

namespace fw::detail {

struct PasskeyMaker {
    static constexpr Passkey make() { return {}; }
};

inline constexpr Passkey passkey = PasskeyMaker::make();

} // namespace fw::detail

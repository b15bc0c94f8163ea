#pragma once

namespace fw {

namespace detail {
struct PasskeyMaker;
}

// A member that takes a Passkey is the framework's own plumbing. Only framework files can make one
// (detail/passkey.h), so program code, subclasses of framework classes included, cannot call it.
class Passkey {
    friend struct detail::PasskeyMaker;
    constexpr Passkey() = default;
};

} // namespace fw

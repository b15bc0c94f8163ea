#pragma once

#include "framework/edit_field.h"

#include <cstdint>

namespace main_ {

// A member of the matrix-field control set "TEmat": an edit field that learns its index before it
// is registered with its window.
class TEmat : public fw::EditField {
    FW_OBJECT(TEmat, fw::EditField)
public:
    TEmat() = default;

    static void __ctblinit();

    // Takes member 1's layout, index 0, and registers itself with its window under "TEmat".
    // Raises NilObjectException when it belongs to no window.
    void Constructor() override;
    void Constructor(std::int64_t index);
};

} // namespace main_

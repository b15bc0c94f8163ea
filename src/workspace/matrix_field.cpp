/*
 * Both constructors set the index before the base edit field's Constructor runs; the no-argument
 * one also applies member 1's layout and registers the field with its window first.
 */
#include "matrix_field.h"

#include "framework/layout_table.h"
#include "framework/window.h"
#include "main_window_tables.h"

namespace main_ {

FW_DEFINE_CLASS(TEmat, "main.TEmat", FW_NO_PROPERTIES)

void TEmat::__ctblinit() {
    classInfo();
}

void TEmat::Constructor() {
    fw::_SetProperties(*this, tables::TEmat(1));
    Index(0);
    Window()->_AddControl("TEmat", self<TEmat>());
    Super::Constructor();
}

void TEmat::Constructor(std::int64_t index) {
    Index(index);
    Super::Constructor();
}

} // namespace main_

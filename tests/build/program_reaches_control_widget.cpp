// A program's control class that reaches for its Qt widget: this must not compile.
#include "framework/edit_field.h"

class Field : public fw::EditField {
public:
    bool shown() const { return widget() != nullptr; }
};

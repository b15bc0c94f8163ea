// Program code that sets a button's action past bindEvent and its signature check: this must not
// compile.
#include "framework/push_button.h"

void hook(fw::PushButton& button) {
    button.m_onAction = [] {};
}

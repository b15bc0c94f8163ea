// Program code that presses a default button the way the window does on Return: this must not
// compile.
#include "framework/push_button.h"

bool press(fw::PushButton& button) {
    return button.pressIfDefault();
}

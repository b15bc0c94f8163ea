// Program code that reaches into the framework's Qt-facing helpers: no include root of the program
// finds them, so this must not compile.
#include "framework/detail/qt_convert.h"

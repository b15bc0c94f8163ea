// Program code that reaches into the framework's Qt-facing helpers: this must not compile.
#include "framework/detail/qt_convert.h"

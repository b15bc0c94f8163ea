// Program code that reaches for Qt directly: this must not compile.
#include <QWidget>

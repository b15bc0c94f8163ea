// Program code that paints on a picture past its Graphics: this must not compile.
#include "framework/picture.h"

void paint(fw::Picture& picture) {
    picture.painter();
}

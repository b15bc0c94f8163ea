#pragma once

// The headers of framework/detail/ hold the framework's Qt-facing helpers. Program code reaches Qt
// only through the framework's public headers, so it must not include them.
#ifndef TESSA_FRAMEWORK_INTERNAL
#error "detail/ is private to the framework"
#endif

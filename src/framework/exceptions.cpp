#include "framework/exceptions.h"

namespace fw {

RuntimeException::RuntimeException(const std::string& message)
    : std::runtime_error(message) {}

} // namespace fw

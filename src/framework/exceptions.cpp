#include "framework/exceptions.h"

namespace fw {

RuntimeException::RuntimeException(const std::string& message)
    : std::runtime_error(message) {}

ExceptionDescription describeException(const std::exception_ptr& failure) {
    if (!failure) return {"unknown", "no exception was given"};
    try {
        std::rethrow_exception(failure);
    } catch (const RuntimeException& e) {
        return {std::string(e.className()), e.message()};
    } catch (const std::exception& e) {
        return {"std::exception", e.what()};
    } catch (...) {
        return {"unknown", "an exception of unknown type"};
    }
}

} // namespace fw

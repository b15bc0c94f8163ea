/*
 * Gives each framework exception its run-time class, named after the exception and derived from
 * ExceptionObject's, and turns any exception_ptr into a class name and a message for reporting.
 */
#include "framework/exceptions.h"

#include "framework/class_info.h"
#include "framework/object.h"
#include "framework/runtime.h"

namespace fw {

// Defines the run-time class of an exception declared with FW_DECLARE_EXCEPTION, under the
// exception's own name, and registers it like every class defined with FW_DEFINE_CLASS.
#define FW_DEFINE_EXCEPTION(Name)                                                                            \
    ClassInfo& Name::classInfo() {                                                                           \
        static ClassInfo info(#Name, &ExceptionObject::classInfo());                                         \
        return info;                                                                                         \
    }                                                                                                        \
    static const detail::ClassRegistration FW_CONCAT(fwExceptionRegistration, __COUNTER__){&Name::classInfo};

// Each line defines classInfo and a static registration object, which registers the class when
// this file's static objects are initialised.
FW_DEFINE_EXCEPTION(NilObjectException)
FW_DEFINE_EXCEPTION(OutOfBoundsException)
FW_DEFINE_EXCEPTION(ThreadAccessingUIException)
FW_DEFINE_EXCEPTION(IllegalCastException)
FW_DEFINE_EXCEPTION(UnsupportedOperationException)
FW_DEFINE_EXCEPTION(LayoutTableException)
FW_DEFINE_EXCEPTION(PluginBindingException)

RuntimeException::RuntimeException(const std::string& message)
    : std::runtime_error(message) {}

ExceptionDescription describeException(const std::exception_ptr& failure) {
    // Rethrowing a null exception_ptr is undefined, so a null one gets a fixed description
    // instead.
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

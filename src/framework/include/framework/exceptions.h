#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fw {

class ClassInfo;

// The framework's run-time failures. Every one carries the name of its class, so that a report
// can say what went wrong without RTTI tricks.
class RuntimeException : public std::runtime_error {
public:
    explicit RuntimeException(const std::string& message);
    virtual std::string_view className() const { return "RuntimeException"; }
    std::string message() const { return what(); }
};

#define FW_DECLARE_EXCEPTION(Name, Base)                                                                     \
    class Name : public Base {                                                                               \
    public:                                                                                                  \
        using Base::Base;                                                                                    \
        std::string_view className() const override { return #Name; }                                        \
        /* The run-time class of a caught exception of this class. */                                        \
        static ClassInfo& classInfo();                                                                       \
    };

// An operation through a nil reference.
FW_DECLARE_EXCEPTION(NilObjectException, RuntimeException)
// An index outside an array's bounds.
FW_DECLARE_EXCEPTION(OutOfBoundsException, RuntimeException)
// A user-interface operation from a thread other than the main thread.
FW_DECLARE_EXCEPTION(ThreadAccessingUIException, RuntimeException)
// An object taken as a class it is not of.
FW_DECLARE_EXCEPTION(IllegalCastException, RuntimeException)
// A value outside what an operation accepts (a picture of width 0, say).
FW_DECLARE_EXCEPTION(UnsupportedOperationException, RuntimeException)
// A malformed layout table: unknown name, missing blank, value past the end.
FW_DECLARE_EXCEPTION(LayoutTableException, RuntimeException)
// A plug-in entry point that could not be bound at start-up, or one used before binding.
FW_DECLARE_EXCEPTION(PluginBindingException, RuntimeException)

// What a report says of a caught exception. A run-time exception gives its own class; anything
// else is named as well as C++ allows.
struct ExceptionDescription {
    std::string className, message;
};
ExceptionDescription describeException(const std::exception_ptr& failure);

} // namespace fw

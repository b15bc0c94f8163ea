#pragma once

#include "framework/exceptions.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace fw {

// A reference to a reference-counted object that may be nil. Going through a nil reference raises
// NilObjectException instead of crashing.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(std::shared_ptr<T> ptr)
        : m_ptr(std::move(ptr)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : m_ptr(other.shared()) {}

    T* operator->() const { return &get(); }
    T& operator*() const { return get(); }
    T& get() const {
        if (!m_ptr) throw NilObjectException("nil object reference");
        return *m_ptr;
    }

    bool isNil() const { return !m_ptr; }
    explicit operator bool() const { return static_cast<bool>(m_ptr); }
    T* ptr() const { return m_ptr.get(); }
    const std::shared_ptr<T>& shared() const { return m_ptr; }
    std::weak_ptr<T> weak() const { return m_ptr; }

    // Takes the object as class U: nil stays nil, an object of another class raises IllegalCastException.
    template <class U> Ref<U> as() const {
        if (!m_ptr) return {};
        auto cast = castTo<U>();
        if (!cast) throw IllegalCastException("object is not of the requested class");
        return Ref<U>(std::move(cast));
    }
    // Like as(), but an object of another class gives nil.
    template <class U> Ref<U> tryAs() const { return Ref<U>(castTo<U>()); }

    template <class U> friend bool operator==(const Ref& a, const Ref<U>& b) { return a.ptr() == b.ptr(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.isNil(); }

private:
    // An object of exactly class U, the usual case, needs no search of its class's bases.
    template <class U> std::shared_ptr<U> castTo() const {
        if constexpr (std::is_polymorphic_v<T> && std::is_base_of_v<T, U>)
            if (m_ptr && typeid(*m_ptr) == typeid(U)) return std::static_pointer_cast<U>(m_ptr);
        return std::dynamic_pointer_cast<U>(m_ptr);
    }

    std::shared_ptr<T> m_ptr;
};

template <class T, class... Args> Ref<T> make(Args&&... args) {
    return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

} // namespace fw

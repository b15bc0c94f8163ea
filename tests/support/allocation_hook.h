#pragma once

#include "framework/object.h"

#include <functional>
#include <utility>

// While it lives, hands every object that the framework allocates of that class to `seen`, so that
// a test can reach an object that is made and dropped inside a failing build.
class AllocationHook {
public:
    AllocationHook(fw::ClassInfo& info, std::function<void(const fw::Ref<fw::Object>&)> seen)
        : m_info(info)
        , m_allocate(info.allocate) {
        m_info.allocate = [allocate = m_allocate, seen = std::move(seen)] {
            auto object = allocate();
            seen(object);
            return object;
        };
    }
    ~AllocationHook() { m_info.allocate = m_allocate; }
    AllocationHook(const AllocationHook&) = delete;
    AllocationHook& operator=(const AllocationHook&) = delete;

private:
    fw::ClassInfo& m_info;
    std::function<fw::Ref<fw::Object>()> m_allocate;
};

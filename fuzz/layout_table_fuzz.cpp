// Arbitrary bytes as a layout table: a LayoutTableException is the only acceptable failure.
#include "framework/exceptions.h"
#include "framework/layout_table.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Knows every vocabulary name, kept without a setter.
class Plain : public fw::Object {
    FW_OBJECT(Plain, fw::Object)
};
FW_DEFINE_CLASS(Plain, "LayoutFuzz.Plain", [](auto& p) {
    for (const auto& entry : fw::layoutPropertyNames())
        p.stored(entry.first);
})

// Adds typed setters, one overriding a vocabulary name, one outside the vocabulary.
class Typed : public Plain {
    FW_OBJECT(Typed, Plain)
public:
    std::int64_t getLeft() const { return left; }
    void setLeft(std::int64_t v) { left = v; }
    std::string getText() const { return text; }
    void setText(const std::string& v) { text = v; }
    float getZoom() const { return zoom; }
    void setZoom(float v) { zoom = v; }
    std::int64_t left = 0;
    std::string text;
    float zoom = 0;
};
FW_DEFINE_CLASS(Typed, "LayoutFuzz.Typed", [](auto& p) {
    p.property("Left", &Typed::getLeft, &Typed::setLeft)
        .property("Text", &Typed::getText, &Typed::setText)
        .property("Zoom", &Typed::getZoom, &Typed::setZoom);
})

std::size_t storedSize(const std::pair<std::string, fw::PropertyValue>& item) {
    std::size_t valueSize = std::visit(
        [](const auto& v) -> std::size_t {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>)
                return 4 + v.size();
            else if constexpr (std::is_same_v<V, fw::Color>)
                return 4;
            else
                return sizeof(V);
        },
        item.second);
    return item.first.size() + 1 + valueSize;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view table(reinterpret_cast<const char*>(data), size);
    try {
        std::size_t consumed = 1;
        for (const auto& item : fw::readLayoutTable(table))
            consumed += storedSize(item);
        // A table that reads without complaint is used up exactly.
        if (consumed != size) std::abort();
    } catch (const fw::LayoutTableException&) {
    }
    try {
        auto target = fw::make<Typed>();
        fw::_SetProperties(target, table);
    } catch (const fw::LayoutTableException&) {
    }
    return 0;
}

#pragma once

#include "framework/drawing_observer.h"
#include "framework/picture.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Records all drawing while it lives: each picture made, and every call drawn on any picture.
class DrawingRecorder : public fw::DrawingObserver {
public:
    struct Made {
        const fw::Picture* picture;
        std::int64_t width, height, depth;
    };

    // The pictures made, in order.
    const std::vector<Made>& made() const { return m_made; }

    // Everything, in order; a picture made reads "Picture(300, 300, 16)".
    std::vector<std::string> all() const {
        std::vector<std::string> texts;
        for (const Event& e : m_events)
            texts.push_back(e.text);
        return texts;
    }

    // The calls drawn on one picture since it was made, or since recording began if it is older.
    std::vector<std::string> on(const fw::Picture& picture) const {
        std::vector<std::string> calls;
        for (const Event& e : m_events) {
            if (e.picture != &picture) continue;
            // A picture made later at the same address is another picture.
            if (e.made)
                calls.clear();
            else
                calls.push_back(e.text);
        }
        return calls;
    }

private:
    struct Event {
        const fw::Picture* picture;
        bool made;
        std::string text;
    };

    void pictureMade(const fw::Picture& picture, std::int64_t width, std::int64_t height,
                     std::int64_t depth) override {
        m_made.push_back({&picture, width, height, depth});
        m_events.push_back({&picture, true,
                            "Picture(" + std::to_string(width) + ", " + std::to_string(height) + ", " +
                                std::to_string(depth) + ")"});
    }
    void callDrawn(const fw::Picture& picture, std::string_view call) override {
        m_events.push_back({&picture, false, std::string(call)});
    }

    std::vector<Made> m_made;
    std::vector<Event> m_events;
    fw::DrawingObserver::Scope m_scope{*this};
};

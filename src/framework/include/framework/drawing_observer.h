#pragma once

#include <cstdint>
#include <string_view>

namespace fw {

class Picture;

// Watches all drawing while attached: every picture that is made and every call made through any
// picture's drawing context, settings included, as texts like "DrawLine(0, 149, 300, 149)",
// "PenWidth(2)", "ForeColor(RGB(120, 120, 120, 0))", "FillPolygon([300, 150, 292, 142, 292, 158])"
// and "DrawString(\"x\", 285, 169, 0, False)" (a quote inside a drawn text is doubled). A call is
// reported whether or not it changes a pixel; reading a setting is no call. Tests attach observers;
// the program never does, and then no text is built at all.
class DrawingObserver {
public:
    // A picture's Constructor has made it width x height at that depth.
    virtual void pictureMade(const Picture& picture, std::int64_t width, std::int64_t height,
                             std::int64_t depth) = 0;
    virtual void callDrawn(const Picture& picture, std::string_view call) = 0;

    // Attaches an observer for the scope's lifetime. Scopes may nest; every attached observer sees
    // everything.
    class Scope {
    public:
        explicit Scope(DrawingObserver& observer);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        DrawingObserver& m_observer;
    };

    // Framework side.
    static bool anyAttached();
    static void reportPictureMade(const Picture& picture, std::int64_t width, std::int64_t height,
                                  std::int64_t depth);
    static void reportCall(const Picture& picture, std::string_view call);

protected:
    ~DrawingObserver() = default;
};

} // namespace fw

#include "framework/drawing_observer.h"

#include <algorithm>
#include <vector>

namespace fw {

namespace {

// Drawing happens on the user-interface thread only, so the list needs no lock.
std::vector<DrawingObserver*>& attached() {
    static std::vector<DrawingObserver*> observers;
    return observers;
}

// An observer may attach or detach another while it is told something: each report walks a copy.
template <class Report> void tellEach(Report report) {
    for (DrawingObserver* observer : std::vector(attached()))
        report(*observer);
}

} // namespace

DrawingObserver::Scope::Scope(DrawingObserver& observer)
    : m_observer(observer) {
    attached().push_back(&m_observer);
}

DrawingObserver::Scope::~Scope() {
    auto& observers = attached();
    observers.erase(std::find(observers.begin(), observers.end(), &m_observer));
}

bool DrawingObserver::anyAttached() {
    return !attached().empty();
}

void DrawingObserver::reportPictureMade(const Picture& picture, std::int64_t width, std::int64_t height,
                                        std::int64_t depth) {
    tellEach([&](DrawingObserver& o) { o.pictureMade(picture, width, height, depth); });
}

void DrawingObserver::reportCall(const Picture& picture, std::string_view call) {
    tellEach([&](DrawingObserver& o) { o.callDrawn(picture, call); });
}

} // namespace fw

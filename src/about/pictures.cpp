/*
 * Hands out the About window's two pictures through one helper that keeps each picture in its own
 * namespace's variables and opens it again while it stays nil.
 */
#include "pictures.h"

namespace {
fw::Ref<fw::Picture> cached(bool& once, fw::Ref<fw::Picture>& pic, std::string_view fileName) {
    if (!once) {
        once = true;
        pic = nullptr;
    }
    if (pic.isNil()) pic = fw::Picture::_OpenFromApp(fileName);
    return pic;
}
} // namespace

fw::Ref<fw::Picture> x_VeveraVodi::VeveraVodi() {
    return cached(once, pic, "VeveraVodi.jpg");
}

fw::Ref<fw::Picture> x_mathematikquendal100px::mathematikquendal100px() {
    return cached(once, pic, "mathematikquendal-100px.jpg");
}

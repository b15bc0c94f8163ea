#pragma once

#include "framework/ref.h"

#include <span>
#include <string_view>

namespace fw {

class ImageWell;
class Picture;

// An entry point of a plug-in, bound by name at start-up.
struct PluginEntry {
    std::string_view entryName;
    std::string_view pluginId;
    std::string_view libraryFile;
    void* address = nullptr;
};

// Binds every entry of the table to the framework's plug-in entry points, and keeps them for the
// framework's own calls until the next road starts. A missing entry raises PluginBindingException
// and binds nothing.
void RuntimeBindPlugins(std::span<PluginEntry> table);

// The address that binding gave the entry; PluginBindingException while no table has bound it.
void* RuntimeBoundPluginEntry(std::string_view entryName);
template <class Routine> Routine RuntimeBoundPluginEntry(std::string_view entryName) {
    return reinterpret_cast<Routine>(RuntimeBoundPluginEntry(entryName));
}

// Forgets every binding: a new road binds afresh.
void RuntimeUnbindPlugins();

// What the image-well plug-in's entry points are: "ImageWell.Image.Get" and "ImageWell.Image.Set"
// ("_" is the plug-in's own entry, a routine taking and returning nothing).
using ImageWellImageGet = Ref<Picture> (*)(const Ref<ImageWell>& well);
using ImageWellImageSet = void (*)(const Ref<ImageWell>& well, const Ref<Picture>& picture);
inline constexpr std::string_view kImageWellImageGet = "ImageWell.Image.Get";
inline constexpr std::string_view kImageWellImageSet = "ImageWell.Image.Set";

} // namespace fw

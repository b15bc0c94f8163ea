/*
 * Resolves plug-in entry names against a fixed table of functions in this file and keeps each
 * binding in a process-wide map. RuntimeBindPlugins writes the matching address into every entry
 * of the caller's table and copies each name and address into that map. RuntimeBoundPluginEntry
 * reads from the map and throws for a name that has not been bound. RuntimeUnbindPlugins empties
 * the map.
 */
#include "framework/plugin_binding.h"

#include "detail/passkey.h"
#include "framework/fault_injection.h"
#include "framework/image_well.h"

#include <array>
#include <map>
#include <string>

namespace fw {

namespace {

Ref<Picture> imageWellImageGet(const Ref<ImageWell>& well) {
    return well->imageValue(detail::passkey);
}
void imageWellImageSet(const Ref<ImageWell>& well, const Ref<Picture>& picture) {
    well->setImageValue(detail::passkey, picture);
}
void imageWellPluginEntry() {}

struct PluginExport {
    std::string_view name;
    void* address;
};

// The static_cast to the header's function-pointer types stops compilation if a function's
// signature drifts from them. The table is built on first call, so static-initialisation order
// plays no part.
const std::array<PluginExport, 3>& pluginExports() {
    static const std::array<PluginExport, 3> exports{{
        {"_", reinterpret_cast<void*>(&imageWellPluginEntry)},
        {kImageWellImageGet, reinterpret_cast<void*>(static_cast<ImageWellImageGet>(&imageWellImageGet))},
        {kImageWellImageSet, reinterpret_cast<void*>(static_cast<ImageWellImageSet>(&imageWellImageSet))},
    }};
    return exports;
}

void* findPluginExport(std::string_view name) {
    for (const auto& entry : pluginExports())
        if (entry.name == name) return entry.address;
    return nullptr;
}

// Copied out of the tables that were bound: a table may not outlive its binding.
std::map<std::string, void*, std::less<>>& boundEntries() {
    static std::map<std::string, void*, std::less<>> entries;
    return entries;
}

} // namespace

void RuntimeBindPlugins(std::span<PluginEntry> table) {
    FaultInjection::point(FaultStep::RuntimeBindPlugins);
    // Every name is checked before any address is written. A table with one unknown name therefore
    // throws, is left untouched and adds nothing to the map.
    for (const PluginEntry& entry : table)
        if (!findPluginExport(entry.entryName))
            throw PluginBindingException("no plug-in entry point \"" + std::string(entry.entryName) + "\"");
    for (PluginEntry& entry : table) {
        entry.address = findPluginExport(entry.entryName);
        // insert_or_assign means binding a name a second time replaces the address kept for it.
        boundEntries().insert_or_assign(std::string(entry.entryName), entry.address);
    }
}

void* RuntimeBoundPluginEntry(std::string_view entryName) {
    auto it = boundEntries().find(entryName);
    if (it == boundEntries().end())
        throw PluginBindingException("the plug-in entry \"" + std::string(entryName) +
                                     "\" is used before the plug-ins are bound");
    return it->second;
}

void RuntimeUnbindPlugins() {
    boundEntries().clear();
}

} // namespace fw

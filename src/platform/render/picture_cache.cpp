#include "platform/render/picture_cache.h"

#include "platform/log.h"
#include "platform/storage/assets.h"

namespace sunny {
namespace {

/// No node shows it: the cache alone holds it.
bool isUnused(const Picture& picture)
{
    return picture.use_count() == 1;
}

std::size_t bytesOf(const Picture& picture)
{
    return picture ? static_cast<std::size_t>(picture->size.width * picture->size.height) * sizeof(Pixel) : 0;
}

Picture load(std::string_view name)
{
    const auto path = assets().find(name);
    if (!path)
        return nullptr;
    Picture picture = graphics().loadPicture(*path);
    if (!picture)
        reportBadAsset(name, "not a readable picture");
    return picture;
}

} // namespace

Picture PictureCache::get(std::string_view name)
{
    if (const auto found = entries.find(name); found != entries.end()) {
        found->second.lastAsked = ++requests;
        return found->second.picture;
    }
    Picture picture = load(name);
    entries.emplace(name, Entry{picture, ++requests});
    held += bytesOf(picture);
    trim();
    return picture;
}

void PictureCache::clear()
{
    entries.clear();
    held = 0;
}

void PictureCache::dropUnused()
{
    std::erase_if(entries, [this](const auto& entry) {
        const bool unused = isUnused(entry.second.picture);
        if (unused)
            held -= bytesOf(entry.second.picture);
        return unused;
    });
}

void PictureCache::trim()
{
    while (held > budget) {
        auto oldest = entries.end();
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            const bool unused = isUnused(entry->second.picture);
            if (unused && (oldest == entries.end() || entry->second.lastAsked < oldest->second.lastAsked))
                oldest = entry;
        }
        if (oldest == entries.end())
            return;
        held -= bytesOf(oldest->second.picture);
        entries.erase(oldest);
    }
}

} // namespace sunny

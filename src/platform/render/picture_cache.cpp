/*
 * Pictures are looked up by name and loaded on the first request, with a running total of their
 * bytes that each removal lowers. Each request gets a higher number, which gives trimming its
 * order. Whether a picture is in use is read from its shared count.
 */
#include "platform/render/picture_cache.h"

#include "platform/log.h"
#include "platform/storage/assets.h"

namespace sunny {
namespace {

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
    // A failed load is stored as well, as null, so later requests do not search for the file again
    // until the entry is cleared.
    entries.emplace(name, Entry{picture, ++requests});
    held += bytesOf(picture);
    // The local `picture` is a second owner, so trimming cannot drop the one about to be returned.
    trim();
    return picture;
}

void PictureCache::keep(std::string_view name)
{
    get(name);
    if (const auto found = entries.find(name); found != entries.end())
        found->second.kept = true;
}

void PictureCache::clear()
{
    forgetIf([](const Entry& entry) { return !entry.kept; });
}

void PictureCache::dropUnused()
{
    forgetIf(isUnused);
}

void PictureCache::forgetIf(bool (*forgotten)(const Entry&))
{
    std::erase_if(entries, [&](const auto& entry) {
        const bool forget = forgotten(entry.second);
        if (forget)
            held -= bytesOf(entry.second.picture);
        return forget;
    });
}

bool PictureCache::isUnused(const Entry& entry)
{
    return !entry.kept && entry.picture.use_count() == 1;
}

void PictureCache::trim()
{
    while (held > budget) {
        auto oldest = entries.end();
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            const bool unused = isUnused(entry->second);
            if (unused && (oldest == entries.end() || entry->second.lastAsked < oldest->second.lastAsked))
                oldest = entry;
        }
        // All that is left is in use, kept or null, so the total may stay above the budget.
        if (oldest == entries.end())
            return;
        held -= bytesOf(oldest->second.picture);
        entries.erase(oldest);
    }
}

} // namespace sunny

// A node that shows a skeleton and plays its animations. Its own coordinates are the skeleton's, so its children can
// follow bones. Naming an animation, slot or bone that the skeleton lacks is reported as a bad asset and does nothing.
#pragma once

#include "platform/render/graphics.h"
#include "platform/scene/node.h"
#include "platform/skeleton/tracks.h"

namespace sunny {

class SkeletonAnimator : public Node {
public:
    SkeletonAnimator(std::string_view jsonName, std::string_view atlasName, float scale = 1);

    /// Plays at once, dropping what is queued on the track.
    void setAnimation(int track, std::string_view name, bool loop);
    /// Plays when the animation before it on the track has played once.
    void addAnimation(int track, std::string_view name, bool loop);
    void clearTrack(int track) { tracks.clear(track); }
    void clearTracks() { tracks.clearAll(); }
    /// Whether an animation waits behind the one that is playing.
    bool hasQueued(int track) const { return tracks.hasQueued(track); }
    /// Empty when nothing plays on the track.
    std::string_view currentAnimation(int track) const;

    /// From 0, hidden, to 1. It holds whatever the animations do.
    void setSlotAlpha(std::string_view name, float opacity);
    float slotAlpha(std::string_view name) const;
    /// Null if there is none. The bone lives as long as this node and moves with it.
    const Bone* findBone(std::string_view name) const;

    std::vector<std::string> animationNames() const;
    /// In seconds; 0 if there is none.
    float animationDuration(std::string_view name) const;
    std::vector<std::string> slotNames() const;

    /// Around what the skeleton shows now.
    Rect boundingBox() const override;

protected:
    void update(float seconds) override { tracks.advance(seconds); }
    void draw(DrawList& list, const Affine& toCanvas, std::uint8_t opacity) const override;

private:
    template <class Named>
    std::optional<std::size_t> lookUp(const std::vector<Named>& items, std::string_view kind,
                                      std::string_view name) const;
    float alphaOf(std::size_t slot) const;
    /// Loaded when first drawn, since most screens show none of the wardrobe.
    const Picture& pageOf(const Attachment& attachment) const;
    /// Null for a slot that is empty or hidden.
    const Attachment* shownIn(std::size_t slot) const;

    const std::string fileName;
    const std::shared_ptr<const SkeletonData> data; // shared by every node that shows the file
    Tracks tracks;
    mutable std::vector<Picture> pages;
    std::vector<std::optional<float>> chosenAlphas; // by slot
};

} // namespace sunny

// The child in the tub, with the dirt, bubbles and drops that stick to it.
#pragma once

#include "kit/skeleton_sprite.h"
#include "levels/bath_grooming/bath/bath_variant.h"

namespace sunny {

/// The bubbles or the drops of one kind. They are numbered from 1, and areas are in the screen's coordinates.
class Overlays {
public:
    void add(Node* overlay) { overlays.push_back(overlay); }

    int shown() const;
    int hidden() const { return static_cast<int>(overlays.size()) - shown(); }
    /// Whether any of the first `count` lies in the area, shown or not.
    bool anyIn(const Rect& area, std::size_t count) const;
    bool anyIn(const Rect& area) const { return anyIn(area, overlays.size()); }

    void setVisible(bool visible);
    void setVisibleIn(const Rect& area, bool visible);
    /// Changes the first one in the area that needs it, and returns its number, or 0 if there is none.
    int setOneVisibleIn(const Rect& area, bool visible);

private:
    std::vector<Node*> overlays;
};

/// Its coordinates are those of the screen.
class BathingChild : public Node {
public:
    explicit BathingChild(const BathVariant& variant);

    bool isSoapyOrWet() const { return soap.shown() + shampoo.shown() + drops.shown() > 0; }
    void removeDirt() { dirt->setVisible(false); }

    /// Loops the animation in place of fidgeting.
    void keepActing(const std::string& animation);
    /// Plays the animation once, and goes back to fidgeting.
    void actOnce(const std::string& animation);
    void stopFidgeting() { cancel(&BathingChild::Random_animation); }

    Overlays soap;
    Overlays shampoo;
    Overlays drops;

private:
    FxSkeletonSprite* stick(std::string_view picture, std::string_view bone, Point offset);
    void addShampooBubble(const LatherSpot& spot);
    void addDrop(int number, Point chinDrop);
    void addSoapBubble(int number);

    void startFidgeting() { every(2, &BathingChild::Random_animation); }
    void Random_animation();

    SkeletonAnimator* skeleton;
    Node* dirt = nullptr;
};

} // namespace sunny

// One thing on stage. A node owns its children, whose origin is its bottom-left corner, and runs actions and timers.
// Pointers to nodes are borrowed. A removed node lives to the end of the frame, so a callback may remove its own.
#pragma once

#include "platform/action/schedule.h"
#include "platform/geometry.h"

#include <string_view>
#include <vector>

namespace sunny {

class DrawList;
class ImageNode;

class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree. Equal draw orders draw in the order added; a negative one draws behind the parent.

    template <class Kind, class... Arguments>
    Kind* add(int drawOrder = 0, Arguments&&... arguments)
    {
        auto child = std::make_unique<Kind>(std::forward<Arguments>(arguments)...);
        Kind* borrowed = child.get();
        adopt(std::move(child), drawOrder);
        return borrowed;
    }
    ImageNode* addImage(std::string_view picture, Point position, int drawOrder = 0);
    void adopt(std::unique_ptr<Node> child, int drawOrder = 0);
    /// Also stops the actions and timers of the node and of all below it.
    void removeFromParent();
    Node* parent() const { return parentNode; }
    const std::vector<std::unique_ptr<Node>>& childNodes() const { return children; }
    bool isRemoved() const { return removed; }

    int drawOrder() const { return order; }
    /// A changed order puts the node in front of its new equals.
    void setDrawOrder(int drawOrder);
    /// Overrides the tree: this node, but not its children, draws after all nodes of a lower global order.
    void setGlobalDrawOrder(int drawOrder) { globalOrder = drawOrder; }

    // Placement, in the parent's space.

    Point position() const { return spot; }
    void setPosition(Point position) { spot = position; }
    float x() const { return spot.x; }
    float y() const { return spot.y; }
    void setX(float x) { spot.x = x; }
    void setY(float y) { spot.y = y; }

    Point scale() const { return stretch; }
    void setScale(float scale) { stretch = {scale, scale}; }
    void setScale(Point scale) { stretch = scale; }
    void setScaleX(float scale) { stretch.x = scale; }
    void setScaleY(float scale) { stretch.y = scale; }

    float rotation() const { return lean.x; }
    void setRotation(float degrees) { lean = {degrees, degrees}; }
    /// The separate rotations of the upright (x) and the level (y) edges.
    Point skew() const { return lean; }
    void setSkew(Point degrees) { lean = degrees; }

    /// The point that stands on the position, as shares of the size.
    Point anchor() const { return pivot; }
    void setAnchor(Point anchor) { pivot = anchor; }

    /// Unscaled.
    Size size() const { return extent; }
    void setSize(Size size) { extent = size; }
    float width() const { return extent.width; }
    float height() const { return extent.height; }

    /// Upright, in the parent's space; hidden and transparent nodes have one too.
    virtual Rect boundingBox() const;
    bool contains(Point inParent) const { return boundingBox().contains(inParent); }
    bool overlaps(const Node* other) const { return boundingBox().intersects(other->boundingBox()); }

    Affine transformToParent() const;
    Affine transformToCanvas() const;
    Point toCanvas(Point own) const { return transformToCanvas().apply(own); }
    Point fromCanvas(Point onCanvas) const { return transformToCanvas().undo(onCanvas); }

    // Looks.

    bool isVisible() const { return visible; }
    void setVisible(bool isVisible) { visible = isVisible; }
    /// Whether the node and all its ancestors are visible.
    bool isShowing() const { return visible && (!parentNode || parentNode->isShowing()); }
    int opacity() const { return alpha; }
    /// Clamped to 0..255. Children keep their own.
    void setOpacity(int opacity);
    Color tint() const { return color; }
    void setTint(Color tint) { color = tint; }

    // Actions run side by side, and count as running from the moment they are added.

    void run(const Action& action);
    /// Spares the node's timers and its children.
    void stopActions() { schedule.stopActions(); }
    int runningActions() const { return schedule.runningActions(); }
    bool isBusy() const { return runningActions() > 0; }

    // Timers call a member function of this node. Arming a pending one restarts it; a delay of 0 is the next frame.

    template <class Self>
    void after(float delay, void (Self::*method)())
    {
        arm(method, delay, endless);
    }
    /// An interval of 0 is every frame.
    template <class Self>
    void every(float interval, void (Self::*method)())
    {
        arm(method, interval, interval);
    }
    template <class Self>
    void every(float interval, void (Self::*method)(), float firstAfter)
    {
        arm(method, firstAfter, interval);
    }
    template <class Self>
    void cancel(void (Self::*method)())
    {
        schedule.cancel(TimerKey(method));
    }
    template <class Self>
    bool isPending(void (Self::*method)()) const
    {
        return schedule.isPending(TimerKey(method));
    }
    void stopTimers() { schedule.stopTimers(); }
    /// Stops the actions and timers of this node and of all below it. New ones may be started afterwards.
    void haltTree();

    // For the platform and its hosts.

    /// This node and all below it, back to front.
    std::vector<Node*> flatten();
    /// One frame for this node and all below it: actions, then updates, then timers.
    void tickTree(double seconds);
    void drawTree(DrawList& list);
    /// Destroys the nodes removed since the last call. No callback may be running.
    static void sweepRemoved();

protected:
    /// Called every frame, in drawing order.
    virtual void update(float /*seconds*/) {}
    virtual void draw(DrawList& /*list*/, const Affine& /*toCanvas*/, std::uint8_t /*opacity*/) const {}

    Rect ownBox() const { return {0, 0, extent.width, extent.height}; }

    bool placedByCorner = false;  ///< the anchor is then only the centre of scaling and turning
    bool cascadesOpacity = false; ///< children fade with this node

private:
    struct Drawing;

    template <class Self>
    void arm(void (Self::*method)(), double delay, double interval)
    {
        schedule.arm(TimerKey(method), delay, interval,
                     [self = static_cast<Self*>(this), method] { (self->*method)(); });
    }

    void collect(std::vector<Node*>& nodes);
    void collect(std::vector<Drawing>& drawings, const Affine& parentToCanvas, int inheritedOpacity) const;
    void insert(std::unique_ptr<Node> child);
    std::unique_ptr<Node> extract(const Node* child);

    Node* parentNode = nullptr;
    std::vector<std::unique_ptr<Node>> children; // in drawing order
    Schedule schedule;
    Point spot;
    Point stretch{1, 1};
    Point lean;
    Point pivot{0.5f, 0.5f};
    Size extent;
    Color color;
    std::uint8_t alpha = 255;
    int order = 0;
    int globalOrder = 0;
    bool visible = true;
    bool removed = false;
};

} // namespace sunny

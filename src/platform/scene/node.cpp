/*
 * Keeps the tree of nodes, ticks it and draws it. Children stay sorted by draw order, and both
 * walks visit those below zero before their parent, so updates and drawing follow the same
 * back-to-front order. Ticking works on a list of raw pointers taken at the start of the frame,
 * which is why removal only detaches a node and parks it in a shared list until sweepRemoved
 * destroys it.
 */
#include "platform/scene/node.h"

#include "platform/scene/image_node.h"

#include <algorithm>

namespace sunny {
namespace {

std::vector<std::unique_ptr<Node>>& removedNodes()
{
    static std::vector<std::unique_ptr<Node>> nodes;
    return nodes;
}

} // namespace

struct Node::Drawing {
    const Node* node;
    Affine toCanvas;
    std::uint8_t opacity;
};

Node::~Node()
{
    schedule.stopActions();
}

ImageNode* Node::addImage(std::string_view picture, Point position, int drawOrder)
{
    auto* image = add<ImageNode>(drawOrder, picture);
    image->setPosition(position);
    return image;
}

void Node::adopt(std::unique_ptr<Node> child, int drawOrder)
{
    child->parentNode = this;
    child->order = drawOrder;
    insert(std::move(child));
}

void Node::removeFromParent()
{
    if (!parentNode || removed)
        return;
    // The whole subtree is halted and flagged, so its updates are skipped and run ignores new
    // actions. The descendants stay attached to this node.
    haltTree();
    for (Node* node : flatten())
        node->removed = true;
    removedNodes().push_back(parentNode->extract(this));
    parentNode = nullptr;
}

void Node::haltTree()
{
    for (Node* node : flatten()) {
        node->stopActions();
        node->stopTimers();
    }
}

void Node::sweepRemoved()
{
    // The nodes die when this local goes out of scope, after the shared list is emptied. One that
    // is removed by a destructor waits for the next call.
    const auto doomed = std::move(removedNodes());
    removedNodes().clear();
}

void Node::setDrawOrder(int drawOrder)
{
    if (order == drawOrder)
        return;
    // Set before insert, which sorts by it; extract searches by pointer and needs no sorted list.
    order = drawOrder;
    if (parentNode)
        parentNode->insert(parentNode->extract(this));
}

void Node::insert(std::unique_ptr<Node> child)
{
    // The place after the last equal order: among -1, 0, 0, 5 a new 0 goes to index 3.
    const auto place = std::ranges::upper_bound(children, child->order, {}, &Node::order);
    children.insert(place, std::move(child));
}

std::unique_ptr<Node> Node::extract(const Node* child)
{
    // The child must be in the list, as the result is used unchecked.
    const auto place = std::ranges::find(children, child, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> owned = std::move(*place);
    children.erase(place);
    return owned;
}

void Node::setOpacity(int opacity)
{
    alpha = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::run(const Action& action)
{
    if (!removed)
        schedule.run(*this, action);
}

Rect Node::boundingBox() const
{
    return transformToParent().apply(ownBox());
}

Affine Node::transformToParent() const
{
    Affine transform{stretch.x, 0, 0, stretch.y};
    if (lean != Point{}) {
        transform = {std::cos(radians(lean.y)) * stretch.x, -std::sin(radians(lean.y)) * stretch.x,
                     std::sin(radians(lean.x)) * stretch.y, std::cos(radians(lean.x)) * stretch.y};
    }
    const Point anchorPoint{pivot.x * extent.width, pivot.y * extent.height};
    // Chosen so that the anchor lands on the position. With a width of 100, a pivot of 0.5, a
    // scale of 2 and a position of 300, the left edge is at 200; placed by its corner, the node
    // starts at 250, as its centre stays at 350.
    const Point origin = spot + ((placedByCorner ? anchorPoint : Point{}) - transform.apply(anchorPoint));
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Affine Node::transformToCanvas() const
{
    return parentNode ? parentNode->transformToCanvas() * transformToParent() : transformToParent();
}

std::vector<Node*> Node::flatten()
{
    std::vector<Node*> nodes;
    collect(nodes);
    return nodes;
}

void Node::collect(std::vector<Node*>& nodes)
{
    auto child = children.begin();
    for (; child != children.end() && (*child)->order < 0; ++child)
        (*child)->collect(nodes);
    nodes.push_back(this);
    for (; child != children.end(); ++child)
        (*child)->collect(nodes);
}

void Node::tickTree(double seconds)
{
    // One list serves all the passes, so a node added meanwhile is first ticked in the next frame.
    const std::vector<Node*> nodes = flatten();
    for (Node* node : nodes)
        node->schedule.openFrame();
    for (Node* node : nodes)
        node->schedule.advanceActions(seconds);
    for (Node* node : nodes) {
        if (!node->removed)
            node->update(static_cast<float>(seconds));
    }
    for (Node* node : nodes)
        node->schedule.advanceTimers(seconds);
}

void Node::drawTree(DrawList& list)
{
    std::vector<Drawing> drawings;
    collect(drawings, Affine{}, 255);
    const auto globalOrderOf = [](const Drawing& drawing) { return drawing.node->globalOrder; };
    // Stable, so that equal global orders keep the order of the tree.
    if (!std::ranges::is_sorted(drawings, {}, globalOrderOf))
        std::ranges::stable_sort(drawings, {}, globalOrderOf);
    for (const Drawing& drawing : drawings)
        drawing.node->draw(list, drawing.toCanvas, drawing.opacity);
}

void Node::collect(std::vector<Drawing>& drawings, const Affine& parentToCanvas, int inheritedOpacity) const
{
    if (!visible)
        return;
    const Drawing own{this, parentToCanvas * transformToParent(),
                      static_cast<std::uint8_t>(alpha * inheritedOpacity / 255)};
    // Without cascading the children start again from 255, whatever this node inherited. With it,
    // an alpha of 128 under an inherited 128 hands down 64.
    const int handedDown = cascadesOpacity ? own.opacity : 255;
    auto child = children.begin();
    for (; child != children.end() && (*child)->order < 0; ++child)
        (*child)->collect(drawings, own.toCanvas, handedDown);
    // A transparent node is left out, but its children are still visited.
    if (own.opacity > 0)
        drawings.push_back(own);
    for (; child != children.end(); ++child)
        (*child)->collect(drawings, own.toCanvas, handedDown);
}

} // namespace sunny

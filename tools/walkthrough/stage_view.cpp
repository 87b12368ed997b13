/*
 * Answers questions about the running scene by walking its nodes afresh on each call, so nothing
 * is remembered between frames. `nodesOnStage` sets the order, and the searches for pictures and
 * for the front screen depend on it.
 */
#include "walkthrough/stage_view.h"

#include <fnmatch.h>

#include <algorithm>

namespace sunny {
namespace {

Rect boxOnCanvas(const Node* node)
{
    return node->transformToCanvas().apply(Rect{0, 0, node->width(), node->height()});
}

} // namespace

std::vector<Node*> nodesOnStage()
{
    Scene* scene = scenes().runningScene();
    std::vector<Node*> nodes = scene ? scene->flatten() : std::vector<Node*>{};
    // `frontScreen` returns its first hit and picture ranks count from the front, so both would
    // change with this order.
    std::ranges::reverse(nodes);
    return nodes;
}

bool isInView(const Node* node)
{
    if (!node->isShowing() || node->opacity() == 0)
        return false;
    // A node scaled to zero has an empty box here, even if its own width is not zero.
    const Rect box = boxOnCanvas(node);
    return box.width > 0 && box.height > 0 && box.intersects({0, 0, canvasSize.width, canvasSize.height});
}

Point centreOnCanvas(const Node* node)
{
    return boxOnCanvas(node).centre();
}

bool matches(const std::string& pattern, const std::string& name)
{
    // `fnmatch` returns 0 for a match; it also gives `[` a special meaning.
    return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

std::vector<ImageNode*> picturesInView(const std::string& pattern)
{
    std::vector<ImageNode*> found;
    for (Node* node : nodesOnStage()) {
        auto* image = dynamic_cast<ImageNode*>(node);
        if (image && matches(pattern, image->pictureName()) && isInView(image))
            found.push_back(image);
    }
    return found;
}

Screen* frontScreen()
{
    for (Node* node : nodesOnStage()) {
        if (auto* screen = dynamic_cast<Screen*>(node))
            return screen;
    }
    return nullptr;
}

bool isSettledOn(std::string_view screenName)
{
    const Screen* screen = frontScreen();
    return screen && screen->name == screenName && !scenes().isChanging();
}

} // namespace sunny

// What a player can see of the running scene.
#pragma once

#include "kit/screen.h"

namespace sunny {

/// Every node of the running scene, front first.
std::vector<Node*> nodesOnStage();

/// Visible, not transparent, not scaled away, and at least partly on the canvas.
bool isInView(const Node* node);
Point centreOnCanvas(const Node* node);

/// The pictures in view whose names match a pattern with * and ?, front first.
std::vector<ImageNode*> picturesInView(const std::string& pattern = "*");
bool matches(const std::string& pattern, const std::string& name);

/// The frontmost screen or sub-layer; none before the first frame.
Screen* frontScreen();
/// Whether that screen has the stage to itself, with no change of scene under way.
bool isSettledOn(std::string_view screenName);

} // namespace sunny

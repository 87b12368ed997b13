// The child of the first and the last screen of the play date, who blinks, and laughs and claps at a job well done.
#pragma once

#include "platform/scene/image_node.h"

namespace sunny {

/// Shows a picture of closed eyes for a moment, again and again.
Action blinking();

class ClappingChild : public Node {
public:
    /// `posePattern` has a "{}" for the child's number and one for the pose's.
    ClappingChild(std::string stillPicture, std::string_view posePattern, Point position);

    /// From now on this is in the child's hand, and so out of sight during a clap.
    void hold(Node* toy) { heldToy = toy; }
    void ClapAnimation();

private:
    enum class Pose { HandsApart = 1, HandsTogether, EyesClosed, Laughing };

    std::string pictureOf(Pose pose) const;
    void showHeldToy(bool shown);

    std::string stillPicture;
    std::string posePattern;
    ImageNode* body;
    ImageNode* laughingFace;
    Node* heldToy = nullptr;
};

} // namespace sunny

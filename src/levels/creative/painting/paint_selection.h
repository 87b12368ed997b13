// The first screen of level 5: three pictures slide in, and the child picks one to paint.
#pragma once

#include "levels/common/level_view.h"

namespace sunny {

/// The picture chosen for painting, 1 to 3.
inline int Selected_Image = 0;

class Paintselection : public LevelView {
public:
    Paintselection();

private:
    ImageNode* slideIn(std::string_view picture, Point place, Point travel);
    void onTouchesBegan(Point touch) override;
    void press(ImageNode* button, Action afterwards);
    void Replace_View();
    void Replace_Level();

    std::vector<ImageNode*> pictureButtons;
    ImageNode* homeButton = nullptr;
    bool leaving = false;
};

} // namespace sunny

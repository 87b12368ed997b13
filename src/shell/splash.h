// The picture that shows for a moment at launch.
#pragma once

#include "kit/screen.h"

namespace sunny {

class SplashActivity : public Screen {
public:
    SplashActivity();

private:
    void Navigate();
};

} // namespace sunny

// The game's entry: what happens at launch, and on going to the background and coming back.
#pragma once

#include "platform/application.h"

namespace sunny {

class GameApplication : public Application {
public:
    GlContextAttributes glContextAttributes() const override { return {8, 8, 8, 8, 24, 8, 0}; }
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

} // namespace sunny

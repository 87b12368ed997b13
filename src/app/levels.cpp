#include "app/levels.h"

namespace sunny {

std::map<int, SceneMaker> allLevels()
{
    std::map<int, SceneMaker> levels;
    return levels;
}

} // namespace sunny

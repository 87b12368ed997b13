#include "app/levels.h"

#include "levels/toys/shop/toy_shop_view.h"

namespace sunny {

std::map<int, SceneMaker> allLevels()
{
    std::map<int, SceneMaker> levels;
    levels[13] = createScene<ToyShopView>;
    return levels;
}

} // namespace sunny

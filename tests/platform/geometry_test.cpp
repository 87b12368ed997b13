/*
 * Checks that a layer scales about height 512 before it moves: 512 - 0.8 * 12 - 100 = 402.4, and
 * back.
 */
#include "platform/scene/layer.h"

#include <gtest/gtest.h>

namespace sunny {
namespace {

TEST(Geometry, TheTallLayoutSquashesALayerAboutItsCentre)
{
    Layer layer;
    layer.setScaleY(0.8f);
    layer.setY(-100);

    EXPECT_NEAR(layer.toCanvas({0, 500}).y, 0.8 * 500 + 2.4, 1e-3);
    EXPECT_NEAR(layer.fromCanvas({0, 402.4}).y, 500, 1e-3);
}

} // namespace
} // namespace sunny

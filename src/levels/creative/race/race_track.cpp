#include "levels/creative/race/race_track.h"

#include "platform/text.h"

namespace sunny {

RaceTrack::RaceTrack()
{
    // The second half of a lap mirrors the first, so its end fits its beginning.
    constexpr std::array pictures{1, 2, 2, 1};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i] = addImage(named("CycleRaceView_Bg_{}.png", pictures[i]), {});
        tiles[i]->setFlippedX(i >= tiles.size() / 2);
        layAhead(tiles[i]);
    }
}

float RaceTrack::lapLength() const
{
    float length = 0;
    for (const ImageNode* tile : tiles)
        length += tile->width();
    return length;
}

void RaceTrack::update(float /*seconds*/)
{
    constexpr float leftBehind = -1000;
    for (ImageNode* tile : tiles) {
        if (x() + tile->x() < leftBehind)
            layAhead(tile);
    }
}

void RaceTrack::layAhead(ImageNode* tile)
{
    tile->setPosition({trackEnd - canvasSize.width, canvasCentre.y});
    trackEnd += tile->width();
}

} // namespace sunny

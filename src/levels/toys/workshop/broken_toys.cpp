#include "levels/toys/workshop/broken_toys.h"

#include <array>

namespace sunny {

const BrokenToy& brokenToy(int number)
{
    using enum Job;
    static const std::array<BrokenToy, lastToy> toys{{
        // Aeroplane: propeller, canopy, wing.
        {.position = {415, 515},
         .repairs = {{Piece, {163, 498}}, {Piece, {394, 554}}, {Piece, {526, 468}}},
         .glue = Gluing{.piece = 1, .tubePosition = {536, 662}, .squelchesEarly = true}},
        // Elephant: one ear to fit, one to stitch.
        {.position = {370, 542},
         .repairs = {{Piece, {278, 598}}, {Stitch}},
         .glue = Gluing{.piece = 0, .tubePosition = {426, 759}}},
        // Rocking horse: head, leg, saddle.
        {.position = {362, 539},
         .repairs = {{Piece, {481, 709}}, {Piece, {505, 395}}, {Piece, {379, 530}}},
         .glue = Gluing{.piece = 0, .tubePosition = {561, 756}}},
        // Train.
        {.position = {388, 474}, .repairs = {{Screws}, {Drill}}},
        // Dump truck: wheel, loaded tipper.
        {.position = {390, 460},
         .repairs = {{Scrub}, {Piece, {496, 416}}, {.job = Piece, .target = {262, 511}, .heldLook = 5}},
         .dirt = Blemish{6, {408, 477}}},
        // Robot: arm, cog, wheel.
        {.position = {410, 501},
         .repairs = {{Scrub}, {Piece, {514, 411}}, {Piece, {427, 380}}, {Piece, {512, 352}}},
         .dirt = Blemish{6, {423, 493}}},
        // Car: window, wheel, and a flat tyre.
        {.position = {387, 443},
         .repairs = {{Piece, {329, 512}}, {Piece, {261, 384}}, {Hammer}, {Pump}},
         .dent = Blemish{6, {373, 421}}},
        // Helicopter: rotor, tail, windscreen.
        {.position = {381, 481},
         .repairs = {{Piece, {349, 645}}, {Piece, {620, 457}}, {Piece, {310, 548}}},
         .glue = Gluing{.piece = 1, .tubePosition = {644, 479}}},
        // Pull-along duck: two wheels.
        {.position = {390, 506},
         .repairs = {{Piece, {283, 387}}, {Piece, {466, 388}}, {Hammer}, {Scrub}},
         .glue = Gluing{.piece = 1, .tubePosition = {562, 498}},
         .dirt = Blemish{7, {391, 490}},
         .dent = Blemish{6, {469, 503}},
         .cheersDentEarly = true},
        // Jack-in-the-box: head, arm, hat.
        {.position = {378, 470},
         .repairs = {{Piece, {385, 632}}, {Piece, {489, 550}}, {Piece, {380, 725}}},
         .glue = Gluing{.piece = 1, .tubePosition = {575, 608}, .hinted = false}},
    }};
    return toys.at(static_cast<std::size_t>(number - 1));
}

} // namespace sunny

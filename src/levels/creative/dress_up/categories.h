// The seven kinds of thing to choose from, in the order of their buttons.
#pragma once

#include "kit/wardrobe.h"
#include "platform/geometry.h"

#include <optional>
#include <string_view>

namespace sunny::dressup {

/// How high the thumbs stand on each of the two pages.
struct Rows {
    int perPage;
    std::array<std::array<float, 5>, 2> heights;
};

inline constexpr Rows clothesRows{4, {{{788, 592, 406, 240}, {788, 592, 406, 240}}}};
inline constexpr Rows evenRows{5, {{{810, 658, 506, 354, 200}, {810, 658, 506, 354, 200}}}};
inline constexpr Rows sockRows{5, {{{825, 673, 521, 369, 215}, {820, 675, 521, 350, 215}}}};
inline constexpr Rows raisedRows{5, {{{810, 660, 508, 356, 210}, {810, 658, 506, 354, 200}}}};

struct Category {
    std::optional<Apparel> garment; ///< none for the toy
    std::string_view voice;
    std::string_view thumb; ///< in both picture names, {0} is the child and {1} the item
    float thumbScale;
    Rows rows;
    std::string_view picture; ///< flies to the child; the toy's just appears
    Point target;
    Point sparkle;
    std::string_view sparkleSound;
};

inline constexpr int toyCount = 10;

// clang-format off
inline constexpr std::array<Category, 7> categories{{
    {Apparel::Top,     "select your favourite one.mp3", "Dressup_Thumd_Top{0}{1}.png",    1,    clothesRows,
                       "Dressup_Use_Top{0}{1}.png",     {450, 367}, {450, 367}, "Sparkle 1.mp3"},
    {Apparel::Bottom,  "select your favourite one.mp3", "Dressup_Thumb_Bottom{0}{1}.png", 1,    clothesRows,
                       "Dressup_Use_Bottom{0}{1}.png",  {462, 209}, {462, 209}, "Sparkle 2.mp3"},
    {Apparel::Cap,     "select your favourite one.mp3", "Dressup_Thumd_Cap{1}.png",       0.8f, evenRows,
                       "Dressup_Use_Cap{1}.png",        {454, 764}, {454, 764}, "Sparkle 2.mp3"},
    {Apparel::Socks,   "select your favourite one.mp3", "Dressup_Thumb_Shock{1}.png",     1,    sockRows,
                       "Dressup_Thumb_Shock{1}.png",    {454, 108}, {455, 119}, "Sparkle 3.mp3"},
    {Apparel::Shoes,   "pick the nice shoes.mp3",       "Dressup_Thumb_Shoes{1}.png",     0.9f, evenRows,
                       "Dressup_Thumb_Shoes{1}.png",    {454, 108}, {454, 108}, "Sparkle 4.mp3"},
    {Apparel::Glasses, "choose the glasses.mp3",        "Dressup_Thumb_Glass{1}.png",     0.7f, raisedRows,
                       "Dressup_Use_Glass{1}.png",      {446, 647}, {446, 647}, "Sparkle 1.mp3"},
    {std::nullopt,     "select the cute toy.mp3",       "Dressup_Thumb_Toy{1}.png",       0.8f, raisedRows,
                       "Dressup_Use_Toy{1}.png",        {614, 169}, {614, 169}, "Sparkle 1.mp3"},
}};
// clang-format on

} // namespace sunny::dressup

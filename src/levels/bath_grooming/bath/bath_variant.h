// Everything in which the boy's bath and the girl's differ.
#pragma once

#include "platform/geometry.h"

#include <array>
#include <string_view>

namespace sunny {

/// A shampoo bubble rides on a bone, and swells to `scale`.
struct LatherSpot {
    std::string_view bone;
    Point offset;
    float scale;
};

/// Where a tool hangs from the finger, and where it acts, both seen from the finger.
struct Hold {
    Point grip;
    Point reach;
};

struct BathVariant {
    std::string_view className;
    std::string_view happyVoice;
    Point showerShadow; ///< in the shower head's own coordinates
    float markerScale;
    Hold soap;
    int dropsToWipe;
    bool rewardsRinsing;
    Point chinDrop; ///< the right one of a mirrored pair, low on the face
    std::array<LatherSpot, 25> lather;
};

// clang-format off
inline constexpr BathVariant boysBath{
    .className = "BathView1",
    .happyVoice = "Boy_Happy.mp3",
    .showerShadow = {125, 347},
    .markerScale = 2,
    .soap = {.grip = {0, 165}, .reach = {-10, 150}},
    .dropsToWipe = 36,
    .rewardsRinsing = false,
    .chinDrop = {30, -87},
    .lather = {{
        {"hair", {0, 25}, 0.5f},      {"hair", {-40, 15}, 0.5f},   {"hair", {40, 20}, 0.5f},
        {"hair", {-65, 5}, 0.5f},     {"hair", {65, 15}, 0.5f},    {"hair", {80, 5}, 0.5f},
        {"hair", {-80, 5}, 0.5f},     {"hair", {90, -15}, 0.5f},   {"hair", {-85, -20}, 0.5f},
        {"hair", {-95, -35}, 0.5f},   {"hair", {120, -35}, 0.5f},  {"hair", {-105, -70}, 0.5f},
        {"hair", {130, -70}, 0.5f},   {"hair", {-130, -88}, 0.5f}, {"hair", {143, -85}, 0.5f},
        {"hair", {-115, -130}, 0.5f}, {"hair", {130, -130}, 0.5f}, {"hair", {-60, -15}, 0.5f},
        {"hair", {75, -25}, 0.5f},    {"hair", {-52, -56}, 0.5f},  {"hair", {-16, -53}, 0.5f},
        {"hair", {30, -62}, 0.5f},    {"hair", {-15, -16}, 0.5f},  {"hair", {35, -16}, 0.5f},
        {"hair", {92, -16}, 0.5f}}},
};

inline constexpr BathVariant girlsBath{
    .className = "BathView",
    .happyVoice = "Baby_Happy.mp3",
    .showerShadow = {159, 292},
    .markerScale = 3,
    .soap = {.grip = {0, 150}, .reach = {-10, 165}},
    .dropsToWipe = 37,
    .rewardsRinsing = true,
    .chinDrop = {40, -95},
    .lather = {{
        {"hair", {0, 0}, 0.4f},        {"hair", {-30, -4}, 0.4f},    {"hair", {30, 0}, 0.4f},
        {"hair", {-55, -10}, 0.4f},    {"hair", {55, -5}, 0.4f},     {"hair", {70, -10}, 0.4f},
        {"hair", {-70, -10}, 0.4f},    {"hair", {80, -25}, 0.4f},    {"hair", {-75, -30}, 0.4f},
        {"hair", {-85, -45}, 0.4f},    {"hair", {100, -45}, 0.4f},   {"hair", {-95, -65}, 0.4f},
        {"hair", {108, -65}, 0.4f},    {"hair", {-100, -85}, 0.4f},  {"hair", {113, -85}, 0.4f},
        {"Choti_1", {-60, -15}, 0.5f}, {"Choti_2", {60, -15}, 0.5f}, {"hair", {-100, -110}, 0.4f},
        {"hair", {113, -110}, 0.4f},   {"hair2", {-97, -212}, 0.4f}, {"hair2", {-66, -223}, 0.4f},
        {"hair2", {-38, -232}, 0.4f},  {"hair2", {46, -233}, 0.4f},  {"hair2", {72, -230}, 0.4f},
        {"hair2", {107, -213}, 0.4f}}},
};
// clang-format on

} // namespace sunny

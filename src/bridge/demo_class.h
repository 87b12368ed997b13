// The game's calls to its host: promotion, the full-screen ad, sharing, and the squash that makes room for the banner.
// A method that the host lacks is skipped.
#pragma once

#include <atomic>

namespace sunny {

/// The share of the screen height, in percent, that the banner leaves to the game. The host's thread writes it.
extern std::atomic<float> ScalePixels;

class demoClass {
public:
    demoClass() = delete;

    static void VYNPromotion_ShowMoreButton();
    static void VYNPromotion_HideMoreButton();
    static void VYNPromotion_ShowHomeScreenPopup(bool shown);
    /// Hands the title screen's back key over to the host.
    static void getInstance();
    static void ShowFullScreenAd();
    /// The game speaks English only, so the host is told that whatever the id.
    static void My_LanguageCodeIs(int id);
    /// Offers `sharedPictureName`, which must lie in the writable folder.
    static void Open_Share_Sheet();
    static void loomResumeCallback();

    /// The vertical scale that the banner last gave a scene.
    static float GetAdScaleRatio();
    /// Squashes the running scene to `ScalePixels`, keeping its top edge in place. Frame loop only.
    static void ScaleMyView_Global();

    static constexpr const char* sharedPictureName = "Image_Save.png";
};

} // namespace sunny

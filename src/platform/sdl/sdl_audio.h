// Sound through SDL_mixer.
#pragma once

#include "platform/audio/audio_device.h"

#include <memory>

namespace sunny {

/// The machine's sound output, or the silent device if it has none. There is one at a time.
std::unique_ptr<AudioDevice> createAudioDevice();

} // namespace sunny

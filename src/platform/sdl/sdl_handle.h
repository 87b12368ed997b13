// Owning pointers to SDL's objects.
#pragma once

#include <memory>

namespace sunny {

template <auto release>
struct SdlRelease {
    template <class Object>
    void operator()(Object* object) const
    {
        release(object);
    }
};

template <class Object, auto release>
using SdlHandle = std::unique_ptr<Object, SdlRelease<release>>;

} // namespace sunny

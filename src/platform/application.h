// The game as its host sees it.
#pragma once

namespace sunny {

/// The bits a host should ask of its GL context.
struct GlContextAttributes {
    int red, green, blue, alpha, depth, stencil, multisampling;
};

class Application {
public:
    virtual ~Application() = default;

    virtual GlContextAttributes glContextAttributes() const = 0;
    /// Called once, when the platform is ready.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

/// Defined by the game and called by the host on loading the library. A second call replaces the first object.
Application& initApplication();

} // namespace sunny

// The real game with no display, no sound card and a virtual clock, played through the real input dispatcher.
#pragma once

#include "kit/screen.h"
#include "platform/application.h"
#include "platform/platform.h"

#include <stdexcept>

namespace sunny {

/// Something that a walkthrough expected, or needed, and did not get.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Event {
    double seconds;
    std::string kind; ///< screen, sound, music or host
    std::string text;
    int scene = 0; ///< the scene whose code made it happen, numbered in order of building
};

class HeadlessGame {
public:
    /// Launches the game, with a temporary writable folder. Unless given `graphics`, it draws off screen.
    explicit HeadlessGame(const std::string& assetFolder, int child = theGirl, std::uint32_t seed = 1,
                          std::unique_ptr<Graphics> graphics = nullptr);
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;
    ~HeadlessGame();

    /// Delivers what the player did, if anything, and ticks. Throws `Failure` once an asset has been found wanting.
    void frame(const std::function<void()>& deliverInput = {});
    void wait(double seconds);
    double now() const { return static_cast<double>(frames) * frameInterval; }

    /// As its board does, but at once.
    void openLevel(int level);

    // Each of these takes a frame. Points are on the canvas.
    void down(Point position, int finger = 0);
    void move(Point position, int finger = 0);
    void up(int finger = 0);
    void back();
    /// Reported every frame from now on.
    void tilt(float x) { tiltX = x; }
    void background();
    void foreground();

    void tap(Point position);
    /// Moves a finger that is down in a straight line, one move a frame.
    void glide(Point to, double seconds, int finger = 0);
    void drag(Point from, Point to, double seconds = 0.5);
    void liftAllFingers();
    Point fingerPosition(int finger = 0) const;

    /// What the player sees, 768 by 1280.
    Bitmap screenshot();

    const std::vector<Event>& events() const { return journal; }
    std::function<void(const Event&)> onEvent;
    /// If set, is handed each frame's work to run, so that it can time it.
    std::function<void(const std::function<void()>& work)> runFrame;

private:
    friend class Player; // which alone forgets events, since its conditions point into them

    void record(std::string_view kind, std::string text);
    void forgetEvents() { journal = {}; }

    std::string writableFolder;
    std::unique_ptr<Platform> services;
    Application* application = nullptr;
    std::vector<Event> journal;
    std::string badAsset;
    std::map<int, Point> fingersDown;
    float tiltX = 0;
    long frames = 0;
};

} // namespace sunny

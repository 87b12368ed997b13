// The desktop host: a window, a mouse for a finger, and no ads.
#include "frame_loop.h"
#include "options.h"
#include "platform/application.h"
#include "platform/java/local_host.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_graphics.h"
#include "platform/text.h"
#include "window.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>

#include <fcntl.h>
#include <unistd.h>

namespace sunny {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view iconName = "icon.png";

fs::path findAssetFolder(const Options& options)
{
    const SdlHandle<char, SDL_free> programFolder{SDL_GetBasePath()};
    fs::path folder = options.assetFolder;
    if (folder.empty())
        folder = fs::path(programFolder ? programFolder.get() : ".") / "assets";
    if (std::error_code error; !fs::is_directory(folder, error))
        throw std::runtime_error("there is no assets folder at " + folder.string());
    return folder;
}

/// If it cannot be made, whatever tries to write there says so and the game plays on.
fs::path makeWritableFolder()
{
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return fs::path(value ? value : "");
    };
    const fs::path chosen = variable("XDG_DATA_HOME");
    fs::path folder = (chosen.is_absolute() ? chosen : variable("HOME") / ".local/share") / "sunny-babysitter";
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder;
}

/// Discards what is written to the standard error for as long as it lives.
class MutedErrors {
public:
    MutedErrors()
    {
        if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
            original = dup(STDERR_FILENO);
            if (original >= 0)
                dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }
    MutedErrors(const MutedErrors&) = delete;
    MutedErrors& operator=(const MutedErrors&) = delete;
    ~MutedErrors()
    {
        if (original >= 0) {
            dup2(original, STDERR_FILENO);
            close(original);
        }
    }

private:
    int original = -1;
};

/// With no sound card the system's sound libraries complain at length, which is of use only in the log.
std::unique_ptr<AudioDevice> openSound(const Options& options)
{
    std::optional<MutedErrors> muted;
    if (!options.verbose)
        muted.emplace();
    return createAudioDevice();
}

void answerHostCall(std::string_view method, std::string_view argument)
{
    logDebug("host", argument.empty() ? std::string(method) : named("{} {}", method, argument));
    if (method == "SaveImageAndroidJNI") {
        fmt::print("The picture is saved as {}/{}\n", platform().writableFolder, argument);
        static_cast<void>(std::fflush(stdout));
    } else if (method == "getInstance") { // the title screen's back key
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    }
}

void play(const Options& options)
{
    if (options.verbose)
        setLogSink([](LogLevel, auto tag, auto text) { fmt::print(stderr, "{}: {}\n", tag, text); });
    const fs::path assetFolder = findAssetFolder(options);
    seedRandom(std::random_device{}());

    Application& application = initApplication();
    Window window(application.glContextAttributes(), options.fullscreen);
    // Plays silently until the first picture is shown, since opening the sound takes a while.
    Platform game({assetFolder, makeWritableFolder(), createWindowGraphics(window.handle()), nullptr,
                   std::make_unique<LocalHost>(answerHostCall)});
    if (assets().has(iconName))
        window.setIcon(assets().find(iconName).value_or(""));

    application.launch();
    SDL_ShowWindow(window.handle());
    FrameLoop(application).run(window, [&options] { audio().useDevice(openSound(options)); });
}

} // namespace
} // namespace sunny

int main(int argc, char** argv)
{
    try {
        const auto options = sunny::Options::parse({argv + 1, argv + argc});
        if (options.help)
            fmt::print("{}", sunny::usage);
        else
            sunny::play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& problem) {
        fmt::print(stderr, "babysitter: {}\n", problem.what());
        return EXIT_FAILURE;
    }
}

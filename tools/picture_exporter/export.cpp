/*
 * Draws pictures to files and uses a manifest of hashes to skip those that haven't changed. Worker
 * threads each turn pictures into outcomes against the previous manifest, which they only read.
 * Once all of them have ended, a single thread sums the outcomes into the report, builds the new
 * manifest, removes files that no longer belong and writes the manifest last. Folders outside the
 * chosen ones keep both their files and their manifest entries.
 */
#include "picture_exporter/export.h"

#include "picture_exporter/assembler.h"
#include "picture_exporter/image.h"

#include <glib.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace art {
namespace {

/// For each file written, by its path in the output folder, the hash of the SVG it was drawn from.
using Manifest = std::map<fs::path, std::string>;

constexpr const char* manifestName = ".manifest";

Manifest readManifest(const fs::path& output)
{
    Manifest manifest;
    std::ifstream lines(output / manifestName);
    // The hash ends at the first space and the path takes the rest of the line, so a path may
    // contain spaces. A missing manifest reads as empty, and then everything is drawn.
    for (std::string hash, file; std::getline(lines, hash, ' ') && std::getline(lines, file);)
        manifest[file] = hash;
    return manifest;
}

void writeManifest(const fs::path& output, const Manifest& manifest)
{
    std::string lines;
    for (const auto& [file, hash] : manifest)
        lines += fmt::format("{} {}\n", hash, file.string());
    writeFile(output / manifestName, lines);
}

std::string hashOf(const std::string& text)
{
    const std::unique_ptr<gchar, decltype(&g_free)> digest(
        g_compute_checksum_for_string(G_CHECKSUM_SHA1, text.c_str(), -1), g_free);
    return digest.get();
}

fs::path fileOf(const Picture& picture)
{
    return fs::path(picture.sheet->folder) / picture.name;
}

// A problem that isn't empty means failure. Without one, drawn tells a new file from an unchanged
// one.
struct Outcome {
    std::string hash;
    bool drawn = false;
    std::string problem;
};

Outcome exportPicture(const Library& library, const Picture& picture, const fs::path& output, const Manifest& previous)
{
    // Everything is caught here because an exception that left a worker thread would end the
    // program.
    try {
        const fs::path target = output / fileOf(picture);
        const std::string svg = assemblePicture(library, picture);
        // The height in pixels is hashed as well, because the SVG of a picture with text states
        // the height of its box instead, and a change to the pixel height alone would go
        // unnoticed.
        const std::string hash = hashOf(svg + std::to_string(picture.pixelHeight()));
        if (const auto known = previous.find(fileOf(picture));
            known != previous.end() && known->second == hash && fs::exists(target))
            return {hash, false, {}};

        const Image image = Image::fromSvg(svg).squeezedTo(picture.pixelHeight());
        if (image.isBlank() && !picture.group.attribute("data-blank"))
            throw Error("blank export: nothing is drawn inside its box");
        fs::create_directories(target.parent_path());
        image.save(target);
        return {hash, true, {}};
    } catch (const std::exception& error) {
        return {{}, false, picture.blame(error.what())};
    }
}

template <typename Work>
void inParallel(std::size_t count, unsigned jobs, Work work)
{
    // Each worker takes the next index until none is left, so each index is worked on once. The
    // threads join when the vector is destroyed, before the counter, so the function returns only
    // when all work is done. Zero jobs still get one worker.
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::max(jobs, 1U));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            for (auto index = next++; index < count; index = next++)
                work(index);
        });
    }
}

} // namespace

ExportReport exportPictures(const Library& library, const ExportOptions& options)
{
    // A mistyped folder fails before anything is written.
    for (const auto& folder : options.folders) {
        if (std::ranges::count(library.sheets(), folder, &Sheet::folder) == 0)
            throw Error("there are no sheets in a folder \"{}\"", folder);
    }
    const auto isLeftAlone = [&](const fs::path& file) {
        return !options.folders.empty() && !options.folders.contains(file.parent_path().string());
    };

    ExportReport report;
    auto pictures = listPictures(library, report.problems);
    std::erase_if(pictures, [&](const Picture& picture) { return isLeftAlone(fileOf(picture)); });

    fs::create_directories(options.output);
    const Manifest previous = readManifest(options.output);
    // Sized beforehand, so each worker writes only to its own element and no lock is needed.
    std::vector<Outcome> outcomes(pictures.size());
    inParallel(pictures.size(), options.jobs,
               [&](std::size_t i) { outcomes[i] = exportPicture(library, pictures[i], options.output, previous); });

    Manifest current;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // A failed picture stays out of the new manifest, so the next run tries it again, and the
        // loop below removes the file that an earlier run wrote for it.
        if (!outcomes[i].problem.empty()) {
            report.problems.push_back(outcomes[i].problem);
            continue;
        }
        current[fileOf(pictures[i])] = outcomes[i].hash;
        ++(outcomes[i].drawn ? report.drawn : report.unchanged);
    }
    for (const auto& [file, hash] : previous) {
        if (isLeftAlone(file))
            current[file] = hash;
        else if (!current.contains(file) && fs::remove(options.output / file))
            ++report.removed;
    }
    writeManifest(options.output, current);
    return report;
}

} // namespace art

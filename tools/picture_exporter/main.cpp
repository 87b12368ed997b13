// The command line of the picture exporter. docs/art.md describes the sheets that it reads.
#include "picture_exporter/export.h"
#include "picture_exporter/refresh.h"
#include "picture_exporter/review.h"

#include <algorithm>
#include <charconv>
#include <thread>

namespace {

using Arguments = std::vector<std::string>;

// Runs one command and turns its outcome into messages and an exit status. `run` takes out the job
// count, loads the library and hands over to the command. Faults in single pictures or sheets are
// gathered as problems while the rest goes on. An exception that reaches `main` ends the run and
// is printed the same way.
constexpr const char* usage = R"(usage:
  picture_exporter export ART OUT [FOLDER...] [-j JOBS]   write OUT/<folder>/<name> for each changed picture
  picture_exporter contact ART FOLDER|SHEET.svg OUT.png   draw a labelled contact sheet
  picture_exporter preview ART SHEET.svg OUT.png          draw one sheet whole
  picture_exporter margins ART FOLDER|SHEET.svg           list each box's clear margins, the hit area beside the drawing
  picture_exporter refresh ART [FOLDER...]                copy shared definitions into the sheets, for editors)";

/// Takes "-j N" or "-jN" out of the arguments. Without it, every core is used.
unsigned takeJobs(Arguments& arguments)
{
    auto option = std::ranges::find_if(arguments, [](const std::string& word) { return word.starts_with("-j"); });
    if (option == arguments.end())
        return std::thread::hardware_concurrency();

    // "-j4" leaves "4" here. A bare "-j" leaves nothing, and `erase` then returns the word after
    // it, which is taken out too so that it isn't read as a folder.
    std::string count = option->substr(2);
    option = arguments.erase(option);
    if (count.empty() && option != arguments.end()) {
        count = *option;
        arguments.erase(option);
    }
    unsigned jobs = 0;
    // Empty text fails here as well, so a "-j" at the very end is reported. So is a negative
    // number, as the type is unsigned.
    if (std::from_chars(count.data(), count.data() + count.size(), jobs).ec != std::errc{})
        throw art::Error("-j needs a number");
    return jobs;
}

art::Problems exportAll(const art::Library& library, const art::ExportOptions& options)
{
    const auto report = art::exportPictures(library, options);
    fmt::print("pictures: {} drawn, {} unchanged, {} removed\n", report.drawn, report.unchanged, report.removed);
    return report.problems;
}

art::Problems refreshAll(const art::Library& library, const std::set<std::string>& folders)
{
    art::Problems problems;
    for (const art::Sheet& sheet : library.sheets()) {
        // Caught sheet by sheet, so one damaged file doesn't keep the others from being refreshed.
        try {
            if ((folders.empty() || folders.contains(sheet.folder)) && art::refreshSheet(library, sheet))
                fmt::print("refreshed {}\n", sheet.path.string());
        } catch (const art::Error& error) {
            problems.emplace_back(error.what());
        }
    }
    return problems;
}

art::Problems run(Arguments arguments)
{
    // Must come first: the commands below find their arguments by position and count, which a
    // leftover "-j 4" would upset.
    const unsigned jobs = takeJobs(arguments);
    if (arguments.size() < 2)
        return {usage};
    const std::string& command = arguments[0];
    // Loads every sheet even for a command about one, because references cross sheets. One
    // malformed file therefore stops any command.
    const art::Library library(arguments[1]);

    if (command == "export" && arguments.size() >= 3)
        return exportAll(library, {arguments[2], {arguments.begin() + 3, arguments.end()}, jobs});
    if (command == "refresh")
        return refreshAll(library, {arguments.begin() + 2, arguments.end()});

    // An unknown command or a wrong number of arguments ends up at the usage text, which counts as
    // a problem and gives exit status 1.
    art::Problems problems;
    // The picture is saved even when `problems` has gained entries.
    if (command == "contact" && arguments.size() == 4)
        art::drawContactSheet(library, arguments[2], problems).save(arguments[3]);
    else if (command == "preview" && arguments.size() == 4)
        art::drawPreview(library, library.sheetAt(arguments[2])).save(arguments[3]);
    else if (command == "margins" && arguments.size() == 3)
        fmt::print("{}", art::describeFits(
                             art::measureFits(library, art::picturesOf(library, arguments[2], problems), problems)));
    else
        problems.emplace_back(usage);
    return problems;
}

} // namespace

int main(int argc, char** argv)
{
    art::Problems problems;
    try {
        problems = run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        problems.emplace_back(error.what());
    }
    for (const auto& problem : problems)
        fmt::print(stderr, "{}\n", problem);
    // Status 1 doesn't mean that nothing was written, only that something was reported.
    return problems.empty() ? 0 : 1;
}

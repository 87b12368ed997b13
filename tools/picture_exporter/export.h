// Brings a folder of PNG files up to date with the sheets.
#pragma once

#include "picture_exporter/library.h"

#include <set>

namespace art {

struct ExportOptions {
    std::filesystem::path output;  ///< Receives `<folder>/<name>` for each picture.
    std::set<std::string> folders; ///< Empty means all of them.
    unsigned jobs = 1;
};

struct ExportReport {
    int drawn = 0;
    int unchanged = 0;
    int removed = 0;
    Problems problems;
};

/// Draws the pictures that changed since the last run, and removes those it once wrote that are gone.
ExportReport exportPictures(const Library& library, const ExportOptions& options);

} // namespace art

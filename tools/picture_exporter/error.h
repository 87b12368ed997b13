// The one kind of failure that the exporter reports: something an artist can put right.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace art {

class Error : public std::runtime_error {
public:
    template <typename... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...))
    {
    }
};

/// Faults gathered over a run, so that one bad picture doesn't hide the next.
using Problems = std::vector<std::string>;

} // namespace art

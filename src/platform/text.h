// Builds file names and texts: `named("main_{}.png", 3)`.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace sunny {

/// The pattern may come from a table, so it is only checked when it is used.
template <class... Values>
std::string named(std::string_view pattern, const Values&... values)
{
    return fmt::vformat(pattern, fmt::make_format_args(values...));
}

} // namespace sunny

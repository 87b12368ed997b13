// Families of pictures: the table in `data-each`, and the `{expressions}` that read its columns.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace art {

/// One member of a family: its value in each column. Empty for a picture that stands alone.
using Member = std::map<std::string, std::string, std::less<>>;

/// Reads a table such as "n=1..3; body=#f66,#6c6,#69f".
std::vector<Member> parseFamily(std::string_view table);

/// Replaces every `{expression}` and `{expression:width}` in the text.
std::string substitute(std::string_view text, const Member& member);

/// Whether an expression, with or without its braces, is other than 0.
bool holds(std::string_view condition, const Member& member);

} // namespace art

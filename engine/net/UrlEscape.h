// Percent-encoding of one value put into an address's query, so a value holding '&', '=', '#' or a space cannot
// change what the query says.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Every byte but the unreserved ones (letters, digits, '-', '.', '_', '~') becomes %XX.
std::string UrlEscape(std::string_view value);

}  // namespace engine

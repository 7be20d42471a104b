/*
 * Joins the segments into one string: a name gets a dot before it unless it comes first, an index
 * attaches directly.
 */
#include "engine/jsontext/JsonPath.h"

namespace engine {

std::string JsonPath::ToString() const {
    std::string out;
    for (const Segment& s : segments_) {
        if (s.isIndex) {
            out += '[';
            out += std::to_string(s.index);
            out += ']';
            continue;
        }
        if (!out.empty()) out += '.';
        out += s.owned.empty() ? s.name : std::string_view(s.owned);
    }
    return out;
}

}  // namespace engine

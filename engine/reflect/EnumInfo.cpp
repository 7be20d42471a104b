/*
 * Keeps an enum's members sorted by value, so NameOf can use binary search while ValueOf walks the
 * list.
 */
#include "engine/reflect/EnumInfo.h"

#include <algorithm>

namespace engine {

EnumInfo::EnumInfo(std::string name, std::type_index type, std::vector<Member> members)
    : name_(std::move(name)), type_(type), members_(std::move(members)) {
    // Stability decides aliases: with A = 1 declared before B = 1, lower_bound stops at A.
    std::stable_sort(members_.begin(), members_.end(),
                     [](const Member& a, const Member& b) { return a.value < b.value; });
}

std::optional<std::string_view> EnumInfo::NameOf(std::int64_t value) const {
    auto it = std::lower_bound(members_.begin(), members_.end(), value,
                               [](const Member& m, std::int64_t v) { return m.value < v; });
    if (it == members_.end() || it->value != value) return std::nullopt;
    // The view points into the member's string, so it must not outlive this EnumInfo.
    return std::string_view(it->name);
}

std::optional<std::int64_t> EnumInfo::ValueOf(std::string_view name) const {
    for (const Member& m : members_) {
        if (m.name == name) return m.value;
    }
    return std::nullopt;
}

}  // namespace engine

// A registered enum: its name and members, name ↔ value both ways, values in ascending order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class EnumInfo {
public:
    struct Member {
        std::string name;
        std::int64_t value;
    };

    // Members are sorted by value; members that share a value keep their declared order.
    EnumInfo(std::string name, std::type_index type, std::vector<Member> members);

    const std::string& name() const { return name_; }
    std::type_index cppType() const { return type_; }
    const std::vector<Member>& members() const { return members_; }

    // The first declared name of `value`, or nothing when no member has it.
    std::optional<std::string_view> NameOf(std::int64_t value) const;
    std::optional<std::int64_t> ValueOf(std::string_view name) const;

private:
    std::string name_;
    std::type_index type_;
    std::vector<Member> members_;
};

}  // namespace engine

// Registers an enum once, from a static in its .cpp:
//   const engine::EnumRegistrar<Rarity> rarity("Rarity", {{"Common", Rarity::Common}, {"Rare", Rarity::Rare}});
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

template <class E>
class EnumRegistrar {
    static_assert(std::is_enum_v<E>, "EnumRegistrar registers enums");

public:
    EnumRegistrar(std::string name, std::initializer_list<std::pair<std::string_view, E>> members) {
        std::vector<EnumInfo::Member> list;
        list.reserve(members.size());
        for (const auto& [memberName, value] : members)
            list.push_back({std::string(memberName), static_cast<std::int64_t>(value)});
        TypeRegistry::AddEnum(std::make_unique<EnumInfo>(std::move(name), typeid(E), std::move(list)));
    }
};

}  // namespace engine

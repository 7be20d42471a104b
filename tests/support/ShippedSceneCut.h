// A shipped scene cut down for a test: one object with everything under it, standing at the root, plus the named
// objects a test also needs (each at the root too). Its objects keep their ids and components.
#pragma once

#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace vexa::test {

// {"objects": [...]}; an empty list (and a test failure) when the scene does not read or has no such object.
nlohmann::json ShippedSubtree(const std::string& scenePath, const std::string& rootName,
                              const std::set<std::string>& alsoAtRoot = {});

}  // namespace vexa::test

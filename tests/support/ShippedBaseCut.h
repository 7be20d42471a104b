// The shipped base cut down for a test: the named objects with everything under them, each standing at the root,
// without their sounds and hit effects. Its objects keep their ids and their other components.
#pragma once

#include <set>
#include <string>

namespace vexa::test {

// A scene text; "{}" (and a test failure) when the base does not read.
std::string ShippedBaseCut(const std::set<std::string>& names);

}  // namespace vexa::test

// Layer names: 0..31, with the engine's built-in names and the ones content/build.json adds.
#pragma once

#include <string>

namespace engine {

class Layers {
public:
    static int NameToLayer(const std::string& name);  // -1 when unknown
    static std::string LayerToName(int layer);
    static void SetName(int layer, std::string name);
    static int GetMask(std::initializer_list<std::string> names);
    static void ResetForTests();
};

}  // namespace engine

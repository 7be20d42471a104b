/*
 * Maps layer numbers to names through one table of 32 strings, filled with the defaults on first
 * use and put back by a reset registered at startup. An empty string marks an unnamed layer.
 */
#include "engine/core/Layers.h"

#include <array>

#include "engine/core/ProcessState.h"

namespace engine {
namespace {

std::array<std::string, 32> Defaults() {
    std::array<std::string, 32> names{};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = Defaults();
    return names;
}

}  // namespace

int Layers::NameToLayer(const std::string& name) {
    // Without this, an empty name would match the first unnamed layer, 3 by default.
    if (name.empty()) return -1;
    auto& n = Names();
    for (int i = 0; i < 32; ++i) {
        if (n[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return "";
    return Names()[static_cast<size_t>(layer)];
}

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer <= 31) Names()[static_cast<size_t>(layer)] = std::move(name);
}

int Layers::GetMask(std::initializer_list<std::string> names) {
    int mask = 0;
    for (auto& n : names) {
        int l = NameToLayer(n);
        // Unknown names add no bit. "Water" and "UI" give 16 | 32 = 48; layer 31 sets the sign
        // bit, so such a mask is negative.
        if (l >= 0) mask |= 1 << l;
    }
    return mask;
}

void Layers::ResetForTests() {
    Names() = Defaults();
}

namespace {
const engine::ProcessReset reset{[] { Layers::ResetForTests(); }};
}

}  // namespace engine

/*
 * Finds a layer of a music state by its asset name, and registers the state's name and ordered
 * layers with reflection.
 */
#include "audio/Scriptables/MusicState.h"

#include "audio/Scriptables/MusicSubState.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

MusicState::MusicState() = default;
MusicState::~MusicState() = default;

int MusicState::GetSubStateIndex(const std::string& layerName) const {
    if (layerName.empty()) return -1;
    for (size_t i = 0; i < subStates.size(); ++i) {
        // Empty slots are skipped but still counted, so the result indexes subStates directly:
        // with {null, Calm}, the name Calm gives 1.
        const MusicSubState* layer = subStates[i].Get();
        if (layer != nullptr && layer->name() == layerName) return static_cast<int>(i);
    }
    return -1;
}

void MusicState::Reflect(engine::TypeBuilder<MusicState>& t) {
    t.Field("stateName", &MusicState::stateName).Field("subStates", &MusicState::subStates);
}

namespace {
const engine::TypeRegistrar<MusicState> registrar("MusicState");
}  // namespace

}  // namespace vexa

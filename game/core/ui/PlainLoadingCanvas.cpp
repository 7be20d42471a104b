/*
 * Keeps the version label and writes it to the debug log; the type is registered by name with no
 * reflected fields.
 */
#include "game/core/ui/PlainLoadingCanvas.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void PlainLoadingCanvas::UpdateBuildVersionLabel(const std::string& version) {
    _versionLabel = version;
    engine::Log::Debug("Loading: version " + version, this);
}

void PlainLoadingCanvas::Reflect(engine::TypeBuilder<PlainLoadingCanvas>&) {}

namespace {
const engine::TypeRegistrar<PlainLoadingCanvas> registrar("PlainLoadingCanvas");
}

}  // namespace vexa

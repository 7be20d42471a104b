// The loading overlay's view: the version label, the loading illustration and the progress.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace vexa {

class SceneLoadingCanvas : public engine::Component {
public:
    virtual void UpdateBuildVersionLabel(const std::string& version) = 0;
    virtual void SetLoadingScreenVisual(int visual) = 0;
    // A canvas that does not override this shows no progress.
    virtual void SetProgress(float) {}
};

}  // namespace vexa

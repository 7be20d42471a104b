// A loading canvas with no visuals: it keeps what it was told (version, illustration, progress) for logs and tests.
#pragma once

#include "framework/core/SceneLoadingCanvas.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class PlainLoadingCanvas : public SceneLoadingCanvas {
public:
    void UpdateBuildVersionLabel(const std::string& version) override;
    void SetLoadingScreenVisual(int visual) override { _visual = visual; }
    void SetProgress(float progress) override { _progress = progress; }

    const std::string& versionLabel() const { return _versionLabel; }
    int visual() const { return _visual; }
    float progress() const { return _progress; }

    static void Reflect(engine::TypeBuilder<PlainLoadingCanvas>& t);

private:
    std::string _versionLabel;
    int _visual = 0;
    float _progress = 0.0f;
};

}  // namespace vexa

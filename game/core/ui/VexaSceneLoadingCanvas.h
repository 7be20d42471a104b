// The game's loading screen: an illustration per load, a progress bar with the creature icon running along it and
// moving smoothly toward the reported progress, the icon's flip-book animation, and the version label.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/anim/ImageSwapper.h"
#include "framework/core/SceneLoadingCanvas.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class VexaSceneLoadingCanvas : public SceneLoadingCanvas {
public:
    // The bar moves at most twice its length a second, so a jump of the reported progress never shows as one.
    static constexpr float kTravelSpeed = 2.0f;
    // The icon stops here while the bar runs on to the end, so it never leaves the bar.
    static constexpr float kIconStop = 0.9f;

    void OnEnable() override;
    void Update() override;

    void UpdateBuildVersionLabel(const std::string& version) override;
    // An index outside the list hides every illustration.
    void SetLoadingScreenVisual(int visual) override;
    void SetProgress(float progress) override;

    float GetXPositionFromProgress(float progress) const;

    float travelProgress() const { return _travelProgress; }
    float targetTravelProgress() const { return _targetTravelProgress; }
    int index() const { return _index; }

    static void Reflect(engine::TypeBuilder<VexaSceneLoadingCanvas>& t);

private:
    void DrawProgress(float progress);

    // The support button (UISupportButton) once it exists; nothing reads it yet.
    engine::Ref<engine::Component> _supportButton;
    engine::Ref<engine::Text> _buildVersionLabel;
    std::vector<engine::Ref<engine::SceneObject>> _illustrations;
    engine::Ref<engine::Image> _vexa;
    ImageSwapper _swapper;
    engine::Ref<engine::Image> _progressImg;
    float _swapDelay = 0.1f;
    float _maxWidth = 0.0f;
    float _swapProgress = 0.0f;
    float _travelProgress = 0.0f;
    float _targetTravelProgress = 0.0f;
    int _index = 0;
};

}  // namespace vexa

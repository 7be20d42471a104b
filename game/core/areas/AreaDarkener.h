// `AreaDarkener`: darkens the still-locked parts of the world. Whenever an area unlocks it combines the masks of its
// manager's locked areas into one single-channel mask, which it hands to the world shaders as "_GlobalMask" (plain
// black when nothing is locked or no locked area has a mask).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Texture2DArray.h"

namespace vexa {

class AreaManager;

class AreaDarkener : public engine::Component {
public:
    static constexpr const char* CombineShader = "Utils/TextureCombine";
    static constexpr const char* GlobalMaskProperty = "_GlobalMask";
    static constexpr const char* MainTexProperty = "_MainTex";
    static constexpr const char* TexCountProperty = "_TextureCount";

    void Awake() override;
    void OnDestroy() override;
    void UpdateAreaMasks();

    // The masks of the last update, in map order.
    const std::vector<engine::Ref<engine::Texture2D>>& areaMasks() const { return _areaMasks; }

    static void Reflect(engine::TypeBuilder<AreaDarkener>& t);

private:
    engine::Ref<AreaManager> _areaManager;
    std::vector<engine::Ref<engine::Texture2D>> _areaMasks;
    std::unique_ptr<engine::Material> _textureCombineMat;
    // The last combine's pictures, released when the next replaces them.
    std::unique_ptr<engine::Texture2DArray> _maskArray;
    std::unique_ptr<engine::RenderTexture> _renderTexture;
    std::unique_ptr<engine::Texture2D> _globalMask;
    engine::Subscription _areaUnlocked;
};

}  // namespace vexa

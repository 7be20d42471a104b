/*
 * Rebuilds the global darkness mask from scratch on each unlock event. The masks of locked areas
 * are copied into the slices of a texture array, the combine program merges the slices into a
 * render texture, and the result is read back into a plain texture for the shaders. Awake must
 * come first, since it creates the material and the subscription. The members keep the latest
 * pictures alive while the global property refers to them.
 */
#include "game/core/areas/AreaDarkener.h"

#include <algorithm>

#include "engine/app/Shader.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/render/Graphics.h"
#include "game/core/areas/Area.h"
#include "game/core/areas/AreaManager.h"

namespace vexa {

namespace {

// The combine shader's headless program: a point is dark as far as any of the first n slices darkens it.
const bool combineProgram = [] {
    // Registered during static initialisation, so the program is known before Awake makes a
    // material with this shader name.
    engine::Graphics::RegisterProgram(
        AreaDarkener::CombineShader,
        [](const engine::Material& material, const engine::Texture*, engine::RenderTexture& target) {
            const engine::Texture* masks = material.GetTexture(AreaDarkener::MainTexProperty);
            if (masks == nullptr) return;
            // Capped by the array's depth, so a larger count in the material cannot read past the
            // last slice.
            const int count = std::min(material.GetInt(AreaDarkener::TexCountProperty), masks->depth());
            for (int y = 0; y < target.height(); ++y) {
                for (int x = 0; x < target.width(); ++x) {
                    // The brightest slice wins: 0, 128 and 40 at one point give 128, whatever
                    // their order.
                    std::uint8_t value = 0;
                    for (int i = 0; i < count; ++i)
                        value = std::max(value, masks->GetPixel(x, y, i));
                    target.SetPixel(x, y, value);
                }
            }
        });
    return true;
}();

}  // namespace

void AreaDarkener::Awake() {
    (void)combineProgram;
    _textureCombineMat = std::make_unique<engine::Material>(CombineShader);
    // The type is ignored because the whole mask is rebuilt. That makes the Invalid raised after a
    // load work like a normal unlock.
    _areaUnlocked = AreaManager::AreaUnlocked.Subscribe([this](AreaType) { UpdateAreaMasks(); });
}

void AreaDarkener::OnDestroy() {
    _areaUnlocked.Reset();
    // The global property may still refer to `_globalMask`, which dies with this component, so it
    // is pointed at the built-in black texture.
    engine::Shader::SetGlobalTexture(GlobalMaskProperty, engine::Texture2D::blackTexture());
}

void AreaDarkener::UpdateAreaMasks() {
    _areaMasks.clear();
    if (const AreaManager* manager = _areaManager.Get()) {
        for (const auto& [type, ref] : manager->Areas()) {
            const Area* area = ref.Get();
            // Three locked areas of which one has no mask give two entries, and so an array of two
            // slices.
            if (area != nullptr && area->Locked() && area->AreaMask() != nullptr)
                _areaMasks.emplace_back(area->AreaMask());
        }
    }
    if (_areaMasks.empty()) {
        engine::Shader::SetGlobalTexture(GlobalMaskProperty, engine::Texture2D::blackTexture());
        return;
    }
    // The first mask in map order sets the size of the array and of both result textures.
    const engine::Texture2D& first = *_areaMasks.front().Get();
    const int width = first.width();
    const int height = first.height();
    auto maskArray = std::make_unique<engine::Texture2DArray>(width, height, static_cast<int>(_areaMasks.size()),
                                                              engine::TextureFormat::R8, false);
    for (std::size_t i = 0; i < _areaMasks.size(); ++i) {
        // A mask of another size or format than the first cannot share the array: its slice stays clear.
        if (!engine::Graphics::CopyTexture(*_areaMasks[i].Get(), 0, *maskArray, static_cast<int>(i)))
            engine::Log::WarningOnce("AreaDarkener.maskSize", "an area mask differs from the first in size or format",
                                     this);
    }
    _textureCombineMat->SetTexture(MainTexProperty, maskArray.get());
    _textureCombineMat->SetInt(TexCountProperty, static_cast<int>(_areaMasks.size()));

    auto renderTexture = std::make_unique<engine::RenderTexture>(width, height, 0, engine::TextureFormat::R8);
    // ReadPixels takes no source: it reads the active render texture, so this must stay active
    // until the read is done.
    engine::RenderTexture::SetActive(renderTexture.get());
    engine::Graphics::Blit(nullptr, renderTexture.get(), *_textureCombineMat);
    auto globalMask = std::make_unique<engine::Texture2D>(width, height, engine::TextureFormat::R8, false);
    globalMask->ReadPixels();
    engine::Shader::SetGlobalTexture(GlobalMaskProperty, globalMask.get());
    engine::RenderTexture::SetActive(nullptr);

    // The shaders now see the new mask, so the last update's pictures can go.
    _maskArray = std::move(maskArray);
    // Moving the pointers leaves the textures at their addresses, so those handed to the material
    // and the shaders stay valid.
    _renderTexture = std::move(renderTexture);
    _globalMask = std::move(globalMask);
}

void AreaDarkener::Reflect(engine::TypeBuilder<AreaDarkener>& t) {
    t.Field("_areaManager", &AreaDarkener::_areaManager);
}

namespace {
const engine::TypeRegistrar<AreaDarkener> registrar("AreaDarkener");
}

}  // namespace vexa

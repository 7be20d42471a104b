/*
 * Runs a blink as one tween whose value is written, with the colour, into the property block of
 * each collected renderer. Awake looks up the property ids and gathers the renderers, remembering
 * the blocks they already had; this has to come before a blink can show. Completion and ClearBlink
 * both go through ResetToDefault, which restores those blocks. One tween is held at a time, and a
 * new request either replaces it or, when it is endless, is dropped.
 */
#include "game/core/vfx/Blinker.h"

#include "engine/app/Shader.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/config/BlinkSettingsDatabase.h"
#include "game/core/config/GameResources.h"
#include "game/core/services/The.h"

namespace vexa {

namespace {
// The loop count that marks a blink without an end.
constexpr int kEndless = -1;
}  // namespace

// Falls back in steps: the asked preset, then the Default preset, then a plain BlinkSettings. The
// result is a copy, so callers do not depend on the database staying loaded.
BlinkSettings Blinker::GetSettings(BlinkType type) {
    const GameResources* resources = The::TryResources();
    const BlinkSettingsDatabase* database = resources != nullptr ? resources->BlinkSettings() : nullptr;
    const BlinkSettings* preset = database != nullptr ? database->GetBlinkSettings(type) : nullptr;
    if (preset == nullptr && database != nullptr) preset = database->GetBlinkSettings(BlinkType::Default);
    return preset != nullptr ? *preset : BlinkSettings{};
}

void Blinker::Awake() {
    Init();
}

void Blinker::Init() {
    _blinkValuePropertyId = engine::Shader::PropertyToID(BlinkValueProperty);
    _blinkColorPropertyId = engine::Shader::PropertyToID(BlinkColorProperty);
    CollectRenderers();
}

void Blinker::CollectRenderers() {
    // Inactive children are included, so a part switched on later blinks with the rest.
    for (engine::Renderer* renderer : sceneObject().GetComponentsInChildren<engine::Renderer>(true)) {
        if (dynamic_cast<engine::MeshRenderer*>(renderer) == nullptr &&
            dynamic_cast<engine::SkinnedMeshRenderer*>(renderer) == nullptr)
            continue;
        // Renderers whose material lacks the blink value are left out, so neither Apply nor
        // ResetToDefault touches their blocks.
        if (!engine::Shader::MaterialHasProperty(renderer->material(), BlinkValueProperty)) continue;
        // The first copy only: a second collection would otherwise cache a block a blink left behind.
        if (renderer->HasPropertyBlock() && !_propertyBlockCache.contains(renderer->GetInstanceID())) {
            engine::MaterialPropertyBlock own;
            renderer->GetPropertyBlock(own);
            _propertyBlockCache.emplace(renderer->GetInstanceID(), own);
        }
        _renderers.emplace_back(renderer);
    }
}

void Blinker::Blink() {
    Blink(nullptr);
}

void Blinker::BlinkForever() {
    // The local preset may be passed by address because Blink copies it before returning.
    const BlinkSettings loop = GetSettings(BlinkType::Loop);
    Blink(&loop);
}

void Blinker::Blink(const BlinkSettings* settings) {
    const BlinkSettings chosen = settings != nullptr ? *settings : GetSettings(BlinkType::Default);
    if (_blinkTween.IsActive()) {
        // An endless blink ignores further requests, even with other settings; ClearBlink has to
        // end it first.
        if (_blinkLoopCount == kEndless) return;
        // Killed without its completion: the next blink starts from the look this one left.
        _blinkTween.Kill();
    }
    const engine::Color color = chosen.color;
    // The tween can outlive this component, so its callbacks hold a reference and look it up on
    // each call instead of capturing the bare pointer.
    engine::Ref<Blinker> self(this);
    _blinkLoopCount = chosen.loopCount;
    // The value climbs from 0 to 1 in one loop and, with Yoyo, falls back in the next: a loop
    // count of 2 is one full flash lasting twice the duration. Unscaled time keeps it running
    // while the game is paused.
    _blinkTween = engine::Tweens::Virtual(0.0f, 1.0f, chosen.duration,
                                          [self, color](float value) {
                                              if (Blinker* b = self.Get()) b->Apply(value, color);
                                          })
                      .SetUpdate(engine::UpdateType::Unscaled)
                      .SetEase(chosen.curve)
                      .SetLoops(chosen.loopCount, engine::LoopType::Yoyo)
                      .SetTarget(&transform())
                      .OnComplete([self] {
                          if (Blinker* b = self.Get()) b->ResetToDefault();
                      });
}

void Blinker::Apply(float value, const engine::Color& color) {
    engine::MaterialPropertyBlock block;
    for (const engine::Ref<engine::Renderer>& ref : _renderers) {
        engine::Renderer* renderer = ref.Get();
        if (renderer == nullptr) continue;
        // Starts from the renderer's present block, so other properties set there survive the two
        // writes below.
        renderer->GetPropertyBlock(block);
        block.SetFloat(_blinkValuePropertyId, value);
        block.SetColor(_blinkColorPropertyId, color);
        renderer->SetPropertyBlock(&block);
    }
}

void Blinker::ClearBlink() {
    // With no blink running the blocks are left alone, which spares anything written to them since
    // the last reset.
    if (!_blinkTween.IsActive()) return;
    _blinkTween.Kill();
    ResetToDefault();
}

void Blinker::ResetToDefault() {
    for (const engine::Ref<engine::Renderer>& ref : _renderers) {
        engine::Renderer* renderer = ref.Get();
        if (renderer == nullptr) continue;
        auto cached = _propertyBlockCache.find(renderer->GetInstanceID());
        // A renderer that had no block at collection gets null, which removes the block the blink
        // gave it.
        renderer->SetPropertyBlock(cached != _propertyBlockCache.end() ? &cached->second : nullptr);
    }
}

void Blinker::Reflect(engine::TypeBuilder<Blinker>& t) {
    // The cast picks the overload without parameters, since the name alone would be ambiguous.
    t.Method("Blink", static_cast<void (Blinker::*)()>(&Blinker::Blink))
        .Method("BlinkForever", &Blinker::BlinkForever)
        .Method("ClearBlink", &Blinker::ClearBlink);
}

namespace {
const engine::TypeRegistrar<Blinker> registrar("Blinker");
}

}  // namespace vexa

/*
 * Picks the sprite for one conversion of a converter when the component starts. An unlocked
 * conversion gets the icon of its result at once; a locked one gets the lock, and a callback on
 * its rule swaps the icon later. When the renderer or the loot database is missing, the sprite
 * stays as it is.
 */
#include "game/progression/converters/ConverterResourceIconSwapper.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/config/SpriteRefs.h"
#include "game/core/services/The.h"
#include "game/progression/conditions/ConditionSubscriber.h"
#include "game/progression/converters/ResourceConverter.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<ConverterResourceIconSwapper> registrar("ConverterResourceIconSwapper");
}

void ConverterResourceIconSwapper::Start() {
    ResourceConverter* converter = _converter.Get();
    const ConverterData::Conversion* conversion =
        converter != nullptr ? converter->GetConversionData(_convertedResource) : nullptr;
    // With no converter, or one that does not make this currency, there is nothing to show, so the
    // component switches itself off.
    if (conversion == nullptr) {
        SetEnabled(false);
        return;
    }
    if (!conversion->Locked()) {
        ShowResourceIcon();
        return;
    }
    Show(_lockIcon);
    // The swapper or its converter may be gone by the time the rule holds: both are looked up again then.
    engine::Ref<ConverterResourceIconSwapper> self(this);
    // The callback captures only the reference, not this or the conversion pointer, since it can
    // run long after Start has returned.
    ConditionSubscriber::SubscribeToCondition(conversion->UnlockCondition(), [self] {
        ConverterResourceIconSwapper* swapper = self.Get();
        ResourceConverter* owner = swapper != nullptr ? swapper->_converter.Get() : nullptr;
        const ConverterData::Conversion* unlocked =
            owner != nullptr ? owner->GetConversionData(swapper->_convertedResource) : nullptr;
        // The lock is tested again because a rule notifies when its state changes, whether or not
        // it holds by then.
        if (unlocked != nullptr && !unlocked->Locked()) swapper->ShowResourceIcon();
    });
}

void ConverterResourceIconSwapper::ShowResourceIcon() {
    GameResources* resources = The::TryResources();
    const LootDatabase* loot = resources != nullptr ? resources->LootDatabase() : nullptr;
    if (loot != nullptr) Show(loot->GetResourceIcon(_convertedResource));
}

void ConverterResourceIconSwapper::Show(const SpriteRef& icon) {
    if (engine::SpriteRenderer* renderer = _renderer.Get()) renderer->SetSprite(SpriteRefs::Resolve(icon));
}

void ConverterResourceIconSwapper::Reflect(engine::TypeBuilder<ConverterResourceIconSwapper>& t) {
    t.Field("_converter", &ConverterResourceIconSwapper::_converter)
        .Field("_convertedResource", &ConverterResourceIconSwapper::_convertedResource)
        .Field("_renderer", &ConverterResourceIconSwapper::_renderer)
        .Field("_lockIcon", &ConverterResourceIconSwapper::_lockIcon);
}

}  // namespace vexa

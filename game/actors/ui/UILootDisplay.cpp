/*
 * Rebuilds the loot list from its provider at start and again whenever a provider that can change
 * reports it. Every update works from scratch: it flattens the loot configuration, hides the whole
 * object if nothing is left, and otherwise replaces all cells. The subscription outlives the
 * hiding, which is how a hidden display can come back.
 */
#include "game/actors/ui/UILootDisplay.h"

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/content/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/utils/Extensions.h"
#include "game/actors/loot/IDynamicLootConfigProvider.h"
#include "game/actors/loot/ILootConfigProvider.h"
#include "game/actors/ui/UILootDisplayCell.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/loot/Loot.h"
#include "game/core/services/The.h"

namespace vexa {

// The reference holds a plain component, so the interface is found by a cast; an unset reference
// or another kind of component gives null.
ILootConfigProvider* UILootDisplay::LootConfigProvider() const {
    return dynamic_cast<ILootConfigProvider*>(_lootConfigProvider.Get());
}

void UILootDisplay::Start() {
    if (auto* dynamic = dynamic_cast<IDynamicLootConfigProvider*>(LootConfigProvider()))
        _lootChanged = dynamic->LootChanged.Subscribe([this] { UpdateLoot(); });
    UpdateLoot();
}

// The subscribed lambda captures `this`, so the subscription must end before the display does.
void UILootDisplay::OnDestroy() {
    _lootChanged.Reset();
}

void UILootDisplay::UpdateLoot() {
    ILootConfigProvider* provider = LootConfigProvider();
    const std::vector<Loot> loot = provider != nullptr ? Loot::Flatten(provider->GetLootConfig()) : std::vector<Loot>{};
    if (loot.empty()) {
        sceneObject().SetActive(false);
        return;
    }
    // A source whose loot comes back (a camp refilled) shows it again.
    sceneObject().SetActive(true);
    if (engine::Canvas* canvas = _canvas.Get()) canvas->SetWorldCamera(engine::Camera::main());
    engine::Transform* holder = _cellHolder.Get();
    // Clears the cells of the previous update; without this each change would append a second
    // list.
    if (holder != nullptr) Extensions::DestroyChildren(*holder);
    engine::Template* cellTemplate = _cellTemplate.Get();
    if (cellTemplate == nullptr) return;
    GameResources* resources = The::TryResources();
    const LootDatabase* database = resources != nullptr ? resources->LootDatabase() : nullptr;
    for (const Loot& entry : loot) {
        engine::SceneObject* cell = engine::Instantiate(*cellTemplate, holder);
        auto* view = cell != nullptr ? cell->GetComponent<UILootDisplayCell>() : nullptr;
        // Without a loot database the cell is still set up, with an empty icon reference and the
        // right amount.
        if (view != nullptr)
            view->Setup(database != nullptr ? database->GetResourceIcon(entry.type) : SpriteRef(), entry.amount);
    }
}

void UILootDisplay::Reflect(engine::TypeBuilder<UILootDisplay>& t) {
    t.Field("_cellTemplate", &UILootDisplay::_cellTemplate)
        .Field("_cellHolder", &UILootDisplay::_cellHolder)
        .Field("_canvas", &UILootDisplay::_canvas)
        .Field("_lootConfigProvider", &UILootDisplay::_lootConfigProvider);
}

namespace {
const engine::TypeRegistrar<UILootDisplay> registrar("UILootDisplay");
}

}  // namespace vexa

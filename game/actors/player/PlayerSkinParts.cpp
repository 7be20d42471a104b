/*
 * Resolves the saved skin choice to skin data and swaps the scene objects that a skin brings
 * along. The methods hold no state of their own: callers pass in the references that remember the
 * current instances, and these are overwritten here. Old instances are destroyed before new ones
 * are created, so a part that the new skin lacks leaves its slot empty.
 */
#include "game/actors/player/PlayerSkinParts.h"

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "framework/save/Save.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/SkinData.h"
#include "game/core/config/SkinsDatabase.h"
#include "game/core/save/SkinSave.h"
#include "game/core/services/The.h"

namespace vexa {

const SkinData* PlayerSkinParts::ChooseSkin(int evolutionIndex) {
    const SkinSave* save = Save::Instance().GetData<SkinSave>();
    const GameResources* resources = The::TryResources();
    const SkinsDatabase* skins = resources != nullptr ? resources->SkinsDatabase() : nullptr;
    if (save == nullptr || skins == nullptr) return nullptr;
    if (save->SelectedSkin() == SkinType::Default) return &skins->GetDefaultSkin(evolutionIndex);
    return skins->TryGetSkinByType(save->SelectedSkin());
}

engine::SceneObject* PlayerSkinParts::ReplacePart(engine::Ref<engine::SceneObject>& current, engine::Template* part,
                                                  engine::Transform* container) {
    if (engine::SceneObject* old = current.Get()) engine::Object::Destroy(old);
    // Without a template the reference is reset to null, so it no longer points at the object just
    // destroyed.
    current = part != nullptr ? engine::Instantiate(*part, container) : nullptr;
    return current.Get();
}

void PlayerSkinParts::ReplaceAttachments(std::vector<engine::Ref<engine::SceneObject>>& current,
                                         const std::vector<engine::Ref<engine::Template>>& parts,
                                         engine::Transform* container) {
    for (const engine::Ref<engine::SceneObject>& old : current)
        if (engine::SceneObject* object = old.Get()) engine::Object::Destroy(object);
    current.clear();
    // Null templates are skipped, so the indices of the two lists need not match: three parts with
    // a null in the middle give two instances.
    for (const engine::Ref<engine::Template>& part : parts)
        if (engine::Template* t = part.Get()) current.emplace_back(engine::Instantiate(*t, container));
}

}  // namespace vexa

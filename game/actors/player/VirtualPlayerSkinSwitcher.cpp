#include "game/actors/player/VirtualPlayerSkinSwitcher.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Layers.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/save/Save.h"
#include "framework/utils/Extensions.h"
#include "game/actors/player/Player.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/SkinData.h"
#include "game/core/config/SkinsDatabase.h"
#include "game/core/save/SkinSave.h"
#include "game/core/services/The.h"

namespace vexa {

namespace {

const engine::TypeRegistrar<VirtualPlayerSkinSwitcher> registrar("VirtualPlayerSkinSwitcher");

// The interface camera draws only this layer, and the interface's effects play while the game is paused behind it.
void ToInterface(engine::SceneObject& part, engine::Transform& container) {
    const int layer = engine::Layers::NameToLayer("UI");
    if (layer >= 0) Extensions::SetLayerRecursively(part, layer);
    for (engine::ParticleSystem* particles :
         container.sceneObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        particles->main.useUnscaledTime = true;
}

}  // namespace

engine::SceneObject* VirtualPlayerSkinSwitcher::Replace(engine::Ref<engine::SceneObject>& current,
                                                        engine::Template* original, engine::Transform* container) {
    if (engine::SceneObject* old = current.Get()) engine::Object::Destroy(old);
    current = {};
    if (original == nullptr) return nullptr;
    engine::Transform* parent = container != nullptr ? container : &transform();
    engine::SceneObject* made = engine::Instantiate(*original, parent);
    if (made == nullptr) return nullptr;
    ToInterface(*made, *parent);
    current = engine::Ref<engine::SceneObject>(made);
    return made;
}

void VirtualPlayerSkinSwitcher::SetSkin(const SkinData& data) {
    engine::Transform* body = _transform.Get() != nullptr ? _transform.Get() : &transform();
    body->SetLocalScale(engine::Vector3(data.Scale()));
    _mesh = data.Mesh();
    _skinName = data.SkinName();
    _skinType = data.SkinType();
    Replace(_parentEffect, data.ParentEffect(), _parentEffectContainer.Get());
    Replace(_headEffect, data.HeadEffect(), _headEffectContainer.Get());
    Replace(_bodyEffect, data.BodyEffect(), _bodyEffectContainer.Get());
    for (const auto& part : _neckAttachments)
        if (engine::SceneObject* old = part.Get()) engine::Object::Destroy(old);
    _neckAttachments.clear();
    for (const auto& attachment : data.NeckAttachments()) {
        engine::Ref<engine::SceneObject> made;
        if (Replace(made, attachment.Get(), _neckAttachmentsContainer.Get()) != nullptr)
            _neckAttachments.push_back(made);
    }
    ++_setCount;
}

void VirtualPlayerSkinSwitcher::Swap(int evolutionIndex) {
    const SkinSave* save = Save::Instance().GetData<SkinSave>();
    const GameResources* resources = The::TryResources();
    const SkinsDatabase* skins = resources != nullptr ? resources->SkinsDatabase() : nullptr;
    if (save == nullptr || skins == nullptr) return;
    if (save->SelectedSkin() == SkinType::Default) {
        SetSkin(skins->GetDefaultSkin(evolutionIndex));
    } else if (const SkinData* skin = skins->TryGetSkinByType(save->SelectedSkin())) {
        SetSkin(*skin);
    }
}

void VirtualPlayerSkinSwitcher::OnEnable() {
    // The current level's look, as the playable creature wears it.
    if (_setFromSaves) Swap(Player::EvolutionIndex());
}

void VirtualPlayerSkinSwitcher::Reflect(engine::TypeBuilder<VirtualPlayerSkinSwitcher>& t) {
    t.Field("_transform", &VirtualPlayerSkinSwitcher::_transform)
        .Field("_parentEffectContainer", &VirtualPlayerSkinSwitcher::_parentEffectContainer)
        .Field("_headEffectContainer", &VirtualPlayerSkinSwitcher::_headEffectContainer)
        .Field("_bodyEffectContainer", &VirtualPlayerSkinSwitcher::_bodyEffectContainer)
        .Field("_neckAttachmentsContainer", &VirtualPlayerSkinSwitcher::_neckAttachmentsContainer)
        .Field("_setFromSaves", &VirtualPlayerSkinSwitcher::_setFromSaves);
}

}  // namespace vexa

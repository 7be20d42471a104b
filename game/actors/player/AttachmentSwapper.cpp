/*
 * Turns the player's levels into visible attachment objects. The two derived Swap methods first
 * read levels through Player's static getters and switch the objects, then hand over to the base
 * Swap, which adds the clip and effect for an animated change. Nothing remembers what was shown
 * before: a swap sets the state of all mapped groups again from the current levels. The object
 * lists, level entries, clip and effect are filled through the reflected fields.
 */
#include "game/actors/player/AttachmentSwapper.h"

#include <algorithm>

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/EnumRegistrar.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/animation/Animation.h"
#include "game/actors/player/Player.h"

namespace vexa {

// A reference that yields null is skipped, so the rest of the group still switches.
void AttachmentArray::SetActive(bool active) const {
    for (const engine::Ref<engine::SceneObject>& ref : attachments)
        if (engine::SceneObject* object = ref.Get()) object->SetActive(active);
}

void AttachmentSwapper::Swap(Player* player, bool animate) {
    // Leaving here skips only the show. The derived rules have already switched their objects by
    // now, so a null player or a silent refresh still updates the attachments.
    if (player == nullptr || !animate) return;
    player->EnqueueAnimation(_swapAnimation.Get());
    const engine::Template* effect = _swapEffect.Get();
    if (effect == nullptr) return;
    const engine::Transform* visual = player->Visual();
    // The visual's pose is preferred, and the player's own transform stands in when there is no
    // visual. The pose is copied once after spawning; nothing here makes the effect follow the
    // player afterwards.
    const engine::Transform& at = visual != nullptr ? *visual : player->transform();
    if (engine::SceneObject* spawned = engine::Instantiate(*effect)) {
        spawned->transform().SetPosition(at.position());
        spawned->transform().SetRotation(at.rotation());
    }
}

void AttachmentSwapperByIndex::ShowLevel(const std::vector<AttachmentSetArray>& levels,
                                         const std::map<AttachmentSet, AttachmentArray>& attachments, int index) {
    // Null means that no group is shown. With three entries, index 1 picks entry 1, index 5 is
    // clamped to entry 2, and index -1 leaves this null. The check for an empty list must come
    // before the clamp, because size 0 would give -1 and the cast would turn that into a huge
    // subscript.
    const std::vector<AttachmentSet>* shown = nullptr;
    // Below the first level (gear power 0) nothing shows; past the last entry its groups stay.
    if (index >= 0 && !levels.empty())
        shown = &levels[static_cast<std::size_t>(std::min<int>(index, static_cast<int>(levels.size()) - 1))].sets;
    // Walks the whole map rather than the chosen entry, so groups left over from another level are
    // switched off in the same pass. A set named by the entry but absent from the map has no
    // effect. An object listed in two groups ends with the state of the later one in enum order:
    // between Hands1 (0) and Back2 (13), Back2 decides.
    for (const auto& [set, array] : attachments) {
        const bool on = shown != nullptr && std::find(shown->begin(), shown->end(), set) != shown->end();
        array.SetActive(on);
    }
}

void AttachmentSwapperByIndex::Swap(Player* player, bool animate) {
    // Stays 0 for a rule that is neither gear nor break power, which then shows the first entry.
    int index = 0;
    if (attachmentType == AttachmentType::GearPowerAttachment) index = Player::GearPowerIndex();
    if (attachmentType == AttachmentType::BreakPowerAttachment) index = Player::BreakPowerIndex();
    ShowLevel(_attachments, _attachmentsMap, index);
    AttachmentSwapper::Swap(player, animate);
}

// Only above zero or not matters: levels 1 and 3 show the same objects, and 0 hides them. The
// player argument is used just for the animated part, since the levels come from a static getter,
// and attachmentType is not consulted.
void AttachmentSwapperByAIPower::Swap(Player* player, bool animate) {
    for (const auto& [type, array] : attachmentMap)
        array.SetActive(Player::GetAiPowerLevelByType(type) > 0);
    AttachmentSwapper::Swap(player, animate);
}

void AttachmentArray::Reflect(engine::TypeBuilder<AttachmentArray>& t) {
    t.Field("attachments", &AttachmentArray::attachments);
}

void AttachmentSetArray::Reflect(engine::TypeBuilder<AttachmentSetArray>& t) {
    t.Field("sets", &AttachmentSetArray::sets);
}

void AttachmentSwapper::Reflect(engine::TypeBuilder<AttachmentSwapper>& t) {
    t.Field("_swapAnimation", &AttachmentSwapper::_swapAnimation)
        .Field("_swapEffect", &AttachmentSwapper::_swapEffect)
        .Field("attachmentType", &AttachmentSwapper::attachmentType);
}

void AttachmentSwapperByIndex::Reflect(engine::TypeBuilder<AttachmentSwapperByIndex>& t) {
    // Includes the fields reflected by the base, so a rule of this kind also carries its clip,
    // effect and attachmentType.
    t.Base<AttachmentSwapper>()
        .Field("_attachments", &AttachmentSwapperByIndex::_attachments)
        .Field("_attachmentsMap", &AttachmentSwapperByIndex::_attachmentsMap);
}

void AttachmentSwapperByAIPower::Reflect(engine::TypeBuilder<AttachmentSwapperByAIPower>& t) {
    t.Base<AttachmentSwapper>().Field("attachmentMap", &AttachmentSwapperByAIPower::attachmentMap);
}

namespace {

// These namespace-scope objects are constructed during static initialization, so no explicit
// registration call is needed.
const engine::TypeRegistrar<AttachmentArray> arrayRegistrar("AttachmentArray");
const engine::TypeRegistrar<AttachmentSetArray> setArrayRegistrar("AttachmentSetArray");
const engine::TypeRegistrar<AttachmentSwapper> swapperRegistrar("AttachmentSwapper");
const engine::TypeRegistrar<AttachmentSwapperByIndex> byIndexRegistrar("AttachmentSwapperByIndex");
const engine::TypeRegistrar<AttachmentSwapperByAIPower> byAiPowerRegistrar("AttachmentSwapperByAIPower");

const engine::EnumRegistrar<AttachmentType> typeRegistrar("AttachmentType",
                                                          {{"All", AttachmentType::All},
                                                           {"BreakPowerAttachment",
                                                            AttachmentType::BreakPowerAttachment},
                                                           {"GearPowerAttachment", AttachmentType::GearPowerAttachment},
                                                           {"AIPowerAttachment", AttachmentType::AIPowerAttachment}});

// The names are written out by hand, so a value added to AttachmentSet needs its own row here too.
const engine::EnumRegistrar<AttachmentSet> setRegistrar(
    "AttachmentSet", {{"Hands1", AttachmentSet::Hands1},       {"Legs1", AttachmentSet::Legs1},
                      {"Tail1", AttachmentSet::Tail1},         {"Hands2", AttachmentSet::Hands2},
                      {"Legs2", AttachmentSet::Legs2},         {"Tail2", AttachmentSet::Tail2},
                      {"Hands3", AttachmentSet::Hands3},       {"Legs3", AttachmentSet::Legs3},
                      {"Tail3", AttachmentSet::Tail3},         {"Hands4", AttachmentSet::Hands4},
                      {"Legs4", AttachmentSet::Legs4},         {"Tail4", AttachmentSet::Tail4},
                      {"Back", AttachmentSet::Back},           {"Back2", AttachmentSet::Back2},
                      {"Head1", AttachmentSet::Head1},         {"Shoulder1", AttachmentSet::Shoulder1},
                      {"Knee1", AttachmentSet::Knee1},         {"Hands5", AttachmentSet::Hands5},
                      {"Legs5", AttachmentSet::Legs5},         {"Tail5", AttachmentSet::Tail5},
                      {"Back3", AttachmentSet::Back3},         {"Back4", AttachmentSet::Back4},
                      {"Hands6", AttachmentSet::Hands6},       {"Legs6", AttachmentSet::Legs6},
                      {"Tail6", AttachmentSet::Tail6},         {"Head2", AttachmentSet::Head2},
                      {"Shoulder2", AttachmentSet::Shoulder2}, {"Knee2", AttachmentSet::Knee2},
                      {"Hands7", AttachmentSet::Hands7},       {"Legs7", AttachmentSet::Legs7},
                      {"Tail7", AttachmentSet::Tail7}});

}  // namespace

}  // namespace vexa

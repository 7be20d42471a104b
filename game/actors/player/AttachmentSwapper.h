// `AttachmentSwapper`: one rule of the player's attachments: which attachment objects a kind of level shows. Its
// kinds pick the objects; the base plays the swap clip and effect when the change is shown animated.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/player/AttachmentSet.h"
#include "game/actors/player/AttachmentType.h"
#include "game/core/types/AiPowerType.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace vexa {

class Animation;
class Player;

// Scene objects switched together.
struct AttachmentArray {
    std::vector<engine::Ref<engine::SceneObject>> attachments;

    void SetActive(bool active) const;
    static void Reflect(engine::TypeBuilder<AttachmentArray>& t);
};

// The groups shown together at one level.
struct AttachmentSetArray {
    std::vector<AttachmentSet> sets;

    static void Reflect(engine::TypeBuilder<AttachmentSetArray>& t);
};

class AttachmentSwapper {
public:
    virtual ~AttachmentSwapper() = default;

    // Animated only with a player: the swap clip goes to the player's one-shot queue and the effect appears on him.
    virtual void Swap(Player* player, bool animate);

    AttachmentType attachmentType = AttachmentType::All;

    static void Reflect(engine::TypeBuilder<AttachmentSwapper>& t);

protected:
    engine::Ref<Animation> _swapAnimation;
    engine::Ref<engine::Template> _swapEffect;
};

// Shows the groups of the level entry that the player's gear or break power index reaches (the last entry beyond
// the end; none below the first level).
class AttachmentSwapperByIndex : public AttachmentSwapper {
public:
    void Swap(Player* player, bool animate) override;
    // Switches on the groups of the entry at `index` (clamped to the last; none below 0) and off all others.
    static void ShowLevel(const std::vector<AttachmentSetArray>& levels,
                          const std::map<AttachmentSet, AttachmentArray>& attachments, int index);

    static void Reflect(engine::TypeBuilder<AttachmentSwapperByIndex>& t);

private:
    std::vector<AttachmentSetArray> _attachments;
    std::map<AttachmentSet, AttachmentArray> _attachmentsMap;
};

// Shows each AI power's objects once its saved level is above 0.
class AttachmentSwapperByAIPower : public AttachmentSwapper {
public:
    void Swap(Player* player, bool animate) override;

    std::map<AiPowerType, AttachmentArray> attachmentMap;

    static void Reflect(engine::TypeBuilder<AttachmentSwapperByAIPower>& t);
};

}  // namespace vexa

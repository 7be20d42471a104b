// Shows the local and the cloud progress side by side, marks the side further on, and lets the player pick one.
#pragma once

#include <memory>

#include "backend/cloudsave/CloudDataConflictPayload.h"
#include "backend/cloudsave/SaveType.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/ui/Popup.h"
#include "game/ui/popups/cloudsave/UICloudSaveDataConflictSaveSection.h"

namespace vexa {

class QuestManager;

class UICloudSaveDataConflictPopUp : public Popup {
public:
    // Keeps the payload until the next Construct, fills both sections and shows the recommended side's plate.
    void Construct(std::shared_ptr<const CloudDataConflictPayload> payload, QuestManager* questManager);
    void ConfigureSection(SaveType saveType);
    // Cloud: the payload's cloud pick; otherwise its local pick; nothing without a payload or callback.
    void ProceedSaveSection(SaveType saveType);

    // The first record of that side that is a T, or null.
    template <class T>
    T* GetSave(SaveType saveType) const {
        if (!payload_) return nullptr;
        return CloudDataConflictPayload::GetSave<T>(saveType == SaveType::Cloud ? payload_->CloudData
                                                                                : payload_->LocalData);
    }
    const std::shared_ptr<const CloudDataConflictPayload>& payload() const { return payload_; }

    void SetSections(UICloudSaveDataConflictSaveSection* local, UICloudSaveDataConflictSaveSection* cloud);
    static void Reflect(engine::TypeBuilder<UICloudSaveDataConflictPopUp>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    UICloudSaveDataConflictSaveSection* Section(SaveType saveType) const;

    engine::Ref<UICloudSaveDataConflictSaveSection> _localSection;
    engine::Ref<UICloudSaveDataConflictSaveSection> _cloudSection;
    std::shared_ptr<const CloudDataConflictPayload> payload_;
    engine::Subscription localPick_, cloudPick_;
};

}  // namespace vexa

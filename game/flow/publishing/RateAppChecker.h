// Offers the rate-the-game dialog once per save: at the first quest claim that brings the claimed count to the
// remote threshold. The general record remembers that it was offered.
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/save/RecordRef.h"

namespace vexa {

class GeneralSave;
class QuestProcessor;

class RateAppChecker : public engine::Component {
public:
    // Called by the game manager when the game starts. A record already rated is never listened for. The store's
    // record is followed across the store's reloads.
    void Init(GeneralSave& generalSave);
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<RateAppChecker>& t);

private:
    void OnQuestClaimed(QuestProcessor* processor);
    void ShowRateUs();
    void Unsubscribe();

    RecordRef<GeneralSave> _generalSave;
};

}  // namespace vexa

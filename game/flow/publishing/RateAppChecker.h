// Offers the rate-the-game dialog once per save: at the first quest claim that brings the claimed count to the
// remote threshold. The general record remembers that it was offered.
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class GeneralSave;
class QuestProcessor;

class RateAppChecker : public engine::Component {
public:
    // Called by the game manager when the game starts. A record already rated is never listened for.
    void Init(GeneralSave& generalSave);
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<RateAppChecker>& t);

private:
    void OnQuestClaimed(QuestProcessor* processor);
    void ShowRateUs();
    void Unsubscribe();

    GeneralSave* _generalSave = nullptr;
    bool _missingQuestManagerLogged = false;
};

}  // namespace vexa

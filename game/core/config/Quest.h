// `Quest`: one entry of a quest chain: the fields every quest has. The quest kinds with their own fields derive from
// it and the chain holds them as a polymorphic list; a plain `Quest` has no kind, so no processor runs it.
#pragma once

#include <string>

#include "game/core/config/QuestCinematicPlayback.h"
#include "game/core/config/QuestHintHelper.h"
#include "game/core/config/SpriteRef.h"
#include "game/core/types/CinematicType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class Quest {
public:
    virtual ~Quest() = default;

    const SpriteRef& Icon() const { return _icon; }
    const std::string& Id() const { return _id; }
    const std::string& Description() const { return _description; }
    // The progress at which the quest is complete; what it counts depends on the kind.
    int Requirement() const { return _requirement; }
    QuestHintHelper Helpers() const { return _helpers; }
    CinematicType Cinematic() const { return _cinematic; }
    QuestCinematicPlayback CinematicPlayback() const { return _cinematicPlayback; }
    // Claimed at start-up once a later quest of the chain is claimed.
    bool CanExpire() const { return _canExpire; }
    bool BringMinions() const { return _bringMinions; }
    bool HealPlayerOnComplete() const { return _healPlayerOnComplete; }
    float CameraStayDuration() const { return _cameraStayDuration; }
    bool ShowPointer() const { return HasHelper(QuestHintHelper::ShowPointer); }
    bool PanCamera() const { return HasHelper(QuestHintHelper::PanCameraOnStart); }
    bool ShowFloatingArrow() const { return HasHelper(QuestHintHelper::ShowFloatingArrow); }

    // Authoring: a new random id in the 36-character lower-case GUID text form.
    void Generate();

    static void Reflect(engine::TypeBuilder<Quest>& t);

protected:
    bool HasHelper(QuestHintHelper flag) const { return (static_cast<int>(_helpers) & static_cast<int>(flag)) != 0; }

    SpriteRef _icon;
    bool _unlock = false;  // authored; nothing reads it
    std::string _id;       // unique within its chain; claims and saved progress refer to it
    std::string _description;
    int _requirement = 1;
    QuestHintHelper _helpers = QuestHintHelper::None;
    QuestCinematicPlayback _cinematicPlayback = QuestCinematicPlayback::DontPlay;
    CinematicType _cinematic = CinematicType::Unset;
    bool _canExpire = false;
    bool _bringMinions = false;
    bool _healPlayerOnComplete = false;
    float _cameraStayDuration = 1.5f;
};

}  // namespace vexa

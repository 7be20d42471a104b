#include "game/core/config/Quest.h"

#include <random>

#include "engine/reflect/EnumRegistrar.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

void Quest::Generate() {
    static std::mt19937_64 random{std::random_device{}()};
    std::uniform_int_distribution<int> nibble(0, 15);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
        id += kHex[nibble(random)];
    }
    _id = id;
}

void Quest::Reflect(engine::TypeBuilder<Quest>& t) {
    t.Field("_icon", &Quest::_icon)
        .Field("_unlock", &Quest::_unlock)
        .Field("_id", &Quest::_id)
        .Field("_description", &Quest::_description)
        .Field("_requirement", &Quest::_requirement)
        .Field("_helpers", &Quest::_helpers)
        .Field("_cinematicPlayback", &Quest::_cinematicPlayback)
        .Field("_cinematic", &Quest::_cinematic)
        .Field("_canExpire", &Quest::_canExpire)
        .Field("_bringMinions", &Quest::_bringMinions)
        .Field("_healPlayerOnComplete", &Quest::_healPlayerOnComplete)
        .Field("_cameraStayDuration", &Quest::_cameraStayDuration);
}

namespace {
const engine::TypeRegistrar<Quest> registrar("Quest");
const engine::EnumRegistrar<QuestHintHelper> hintRegistrar("QuestHintHelper",
                                                           {{"None", QuestHintHelper::None},
                                                            {"ShowPointer", QuestHintHelper::ShowPointer},
                                                            {"PanCameraOnStart", QuestHintHelper::PanCameraOnStart},
                                                            {"ShowFloatingArrow", QuestHintHelper::ShowFloatingArrow}});
const engine::EnumRegistrar<QuestCinematicPlayback> playbackRegistrar(
    "QuestCinematicPlayback", {{"DontPlay", QuestCinematicPlayback::DontPlay},
                               {"OnQuestStart", QuestCinematicPlayback::OnQuestStart},
                               {"OnQuestComplete", QuestCinematicPlayback::OnQuestComplete},
                               {"OnQuestClaim", QuestCinematicPlayback::OnQuestClaim}});
}  // namespace

}  // namespace vexa

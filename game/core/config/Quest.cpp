/*
 * Creates quest ids and binds the quest's fields and its two enums to their content names. The id
 * is what claims and saved progress refer to, so generating a new one for a quest already in use
 * cuts it off from that data.
 */
#include "game/core/config/Quest.h"

#include <cstdint>
#include <random>

#include "engine/reflect/EnumRegistrar.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

void Quest::Generate() {
    // From the system's random source, not the game's seeded generator: an id must stay unique in the database
    // whatever seed the game was given (a seeded pick re-seeds it, and the same seed would give the same id).
    std::random_device source;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    std::uint32_t bits = 0;
    for (int i = 0; i < 32; ++i) {
        // Hyphens go in before digits 8, 12, 16 and 20, which gives groups of 8, 4, 4, 4 and 12
        // digits: 32 digits and 4 hyphens make the 36 characters.
        if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
        // One 32-bit draw feeds eight digits of four bits, so the draws at i = 0, 8, 16 and 24
        // cover all 32. The lowest four bits are used first, then shifted out.
        if (i % 8 == 0) bits = source();
        id += kHex[bits & 0xf];
        bits >>= 4;
    }
    // Assigned after the loop, so if the random source throws, the old id is kept whole.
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
// The values are single bits that HasHelper tests with a mask: 5 means ShowPointer (1) and
// ShowFloatingArrow (4) without PanCameraOnStart (2). A new helper needs the next free bit.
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

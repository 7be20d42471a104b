/*
 * Maps a task status to fixed text; a value outside the three enumerators falls through to "?".
 */
#include "engine/bt/BtTypes.h"

namespace engine::bt {

const char* NameOf(TaskStatus status) {
    switch (status) {
        case TaskStatus::Success:
            return "Success";
        case TaskStatus::Failure:
            return "Failure";
        case TaskStatus::Running:
            return "Running";
    }
    return "?";
}

}  // namespace engine::bt

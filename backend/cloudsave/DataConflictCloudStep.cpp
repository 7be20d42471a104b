/*
 * Hands the prompts the payload, which must be set before entry.
 */
#include "backend/cloudsave/DataConflictCloudStep.h"

namespace vexa {

void DataConflictCloudStep::In() {
    prompts_.HideAllPopups();
    prompts_.ShowDataConflict(payload_);
}

}  // namespace vexa

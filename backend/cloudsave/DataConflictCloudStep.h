// The step that asks the player to choose between the local and the cloud copy.
#pragma once

#include <memory>

#include "backend/cloudsave/CloudDataConflictPayload.h"
#include "backend/cloudsave/ICloudSaveInitializationStep.h"
#include "backend/cloudsave/ICloudSavePrompts.h"

namespace vexa {

class DataConflictCloudStep final : public ICloudSaveInitializationStep {
public:
    explicit DataConflictCloudStep(ICloudSavePrompts& prompts) : prompts_(prompts) {}

    void SetConflictPayload(std::shared_ptr<const CloudDataConflictPayload> payload) { payload_ = std::move(payload); }
    const std::shared_ptr<const CloudDataConflictPayload>& Payload() const { return payload_; }

    // Hides every pop-up and shows the data-conflict one with the payload.
    void In() override;
    void Out() override {}

private:
    ICloudSavePrompts& prompts_;
    std::shared_ptr<const CloudDataConflictPayload> payload_;
};

}  // namespace vexa

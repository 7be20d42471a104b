// The step that keeps this device's saves: marks the copies reconciled, lets uploads through and uploads.
#pragma once

#include "backend/cloudsave/CloudSaveService.h"
#include "backend/cloudsave/ICloudSaveInitializationStep.h"

namespace vexa {

class UploadLocalDataToCloudStep final : public ICloudSaveInitializationStep {
public:
    explicit UploadLocalDataToCloudStep(CloudSaveService& cloudSaveService) : cloudSaveService_(cloudSaveService) {}

    void In() override;
    void Out() override {}

    // The upload the last entry started.
    const engine::Task<Response<>>& Upload() const { return upload_; }

private:
    CloudSaveService& cloudSaveService_;
    engine::Task<Response<>> upload_;
};

}  // namespace vexa

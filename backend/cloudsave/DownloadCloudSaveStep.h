// The step entered when the cloud holds a copy: compares it with the local one, then asks the player, takes the
// cloud copy or keeps the local one. Uploads stay held until the player has chosen.
#pragma once

#include "backend/cloudsave/CloudSaveService.h"
#include "backend/cloudsave/ICloudSaveInitializationStep.h"
#include "backend/cloudsave/ICloudSavePrompts.h"
#include "backend/cloudsave/ICloudSaveStepProcessor.h"

namespace vexa {

class Save;

class DownloadCloudSaveStep final : public ICloudSaveInitializationStep {
public:
    static constexpr const char* kCloudPickText = "Your local data will be overwritten with your cloud data";
    static constexpr const char* kLocalPickText = "Your cloud data will be overwritten with your local data";

    // Every service must outlive the step.
    DownloadCloudSaveStep(ICloudSaveStepProcessor& stepProcessor, CloudSaveService& cloudSaveService, Save& save,
                          ICloudSavePrompts& prompts);

    // Starts the decision without waiting for it.
    void In() override;
    void Out() override {}

    // The decision the last entry started, and the download the player's (or the decision's) cloud pick started.
    const engine::Task<>& Decision() const { return decision_; }
    const engine::Task<>& Download() const { return download_; }

private:
    engine::Task<> Decide();
    engine::Task<> DisplayConflict();
    void ChooseCloud();
    void ChooseLocal();
    void BackToConflict();
    // `chosen`: the player picked the cloud copy in the conflict, which comes back when the download fails.
    engine::Task<> DownloadCloud(bool chosen);

    ICloudSaveStepProcessor& stepProcessor_;
    CloudSaveService& cloudSaveService_;
    Save& save_;
    ICloudSavePrompts& prompts_;
    engine::Task<> decision_;
    engine::Task<> download_;
};

}  // namespace vexa

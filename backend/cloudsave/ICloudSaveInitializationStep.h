// One step of the cloud-save start-up: entered and left by the step processor.
#pragma once

namespace vexa {

class ICloudSaveInitializationStep {
public:
    virtual ~ICloudSaveInitializationStep() = default;
    virtual void In() = 0;
    virtual void Out() = 0;
};

}  // namespace vexa

// Switches the cloud-save start-up between its steps, one instance of each step class.
#pragma once

#include <typeindex>

#include "backend/cloudsave/ICloudSaveInitializationStep.h"

namespace vexa {

class ICloudSaveStepProcessor {
public:
    virtual ~ICloudSaveStepProcessor() = default;
    // The step last entered, or null.
    virtual ICloudSaveInitializationStep* CurrentStep() const = 0;
    // Leaves the current step and enters the one of that class (again, when it is the current one).
    virtual void SetNewStep(std::type_index stepType) = 0;
    // The instance of that class, or null.
    virtual ICloudSaveInitializationStep* GetStepInstance(std::type_index stepType) const = 0;

    template <class T>
    void SetNewStep() {
        SetNewStep(typeid(T));
    }
    template <class T>
    T* GetStepInstance() const {
        return dynamic_cast<T*>(GetStepInstance(typeid(T)));
    }
};

}  // namespace vexa

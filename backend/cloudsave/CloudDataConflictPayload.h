// The two copies the player chooses between, as the data-conflict pop-up shows them, and what each choice does.
#pragma once

#include <functional>
#include <vector>

#include "backend/cloudsave/CloudRecord.h"

namespace vexa {

struct CloudDataConflictPayload {
    // The save store's records on this device, in its registration order (not owned: the store's own objects).
    std::vector<CloudRecord> LocalData;
    std::vector<CloudRecord> CloudData;
    std::function<void()> OnLocalClick;
    std::function<void()> OnCloudClick;

    // The first record of `side` that is a T, or null.
    template <class T>
    static T* GetSave(const std::vector<CloudRecord>& side) {
        for (const CloudRecord& record : side) {
            if (T* data = record.As<T>()) return data;
        }
        return nullptr;
    }
};

}  // namespace vexa

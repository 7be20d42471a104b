#include "backend/cloudsave/UploadLocalDataToCloudStep.h"

#include <string>

#include "backend/cloudsave/CloudSaveConstants.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"

namespace vexa {

void UploadLocalDataToCloudStep::In() {
    engine::Preferences::SetInt(CloudSaveConstants::ConflictsResolvingFlag, 1);
    cloudSaveService_.ReleaseUploads();
    upload_ = cloudSaveService_.UploadAsync();
    upload_.ContinueWith([](const engine::Task<Response<>>& done) {
        if (done.IsCompletedSuccessfully() && done.Get().Failed())
            engine::Log::Warning("Cloud save: the local saves were not uploaded: " + done.Get().Exception()->Message());
    });
}

}  // namespace vexa

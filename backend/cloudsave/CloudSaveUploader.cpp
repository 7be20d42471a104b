/*
 * Starts uploads on a timer and on completed quest claims, both through StartUpload, which does
 * not wait for the result. Initialize starts the loop under a token linked to the application's
 * exit; Dispose, a new Initialize or the exit ends it.
 */
#include "backend/cloudsave/CloudSaveUploader.h"

#include <cstdint>
#include <string>

#include "engine/core/AppLifetime.h"
#include "engine/core/Async.h"
#include "engine/core/Log.h"
#include "engine/core/OperationCanceledError.h"
#include "engine/core/Time.h"

namespace vexa {

void CloudSaveUploader::Initialize(float focusCooldown) {
    takesClaims_ = true;
    float interval = focusCooldown;
    // Written as a negation so that NaN, which fails every comparison, is raised to the minimum
    // too.
    if (!(interval >= kMinimumInterval)) {
        engine::Log::Warning("Cloud save: an upload interval of " + std::to_string(focusCooldown) + " s is raised to " +
                             std::to_string(kMinimumInterval) + " s");
        interval = kMinimumInterval;
    }
    // Cancels the loop of an earlier call first, so two timers never run together.
    DisposeCancellationToken();
    cancellationTokenSource_ = engine::CancellationTokenSource::CreateLinked({engine::AppLifetime::ExitToken()});
    loop_ = UploadLoop(interval, *cancellationTokenSource_);
}

// The source is taken by value, so it outlives the reset of the member while the loop is
// suspended.
engine::Task<> CloudSaveUploader::UploadLoop(float interval, engine::CancellationTokenSource tokenCopy) {
    const engine::CancellationToken token = tokenCopy.Token();
    float timePast = 0.0f;
    std::int64_t lastFrame = -1;
    while (!token.IsCancellationRequested()) {
        if (timePast >= interval) {
            // Counting restarts from zero, so a late pass sends one upload, not several to catch
            // up.
            timePast = 0.0f;
            StartUpload("Upload on time sent");
        }
        timePast += engine::Time::deltaTime();
        lastFrame = engine::Time::frameCount();
        // The first physics step of a later frame: one pass a frame, however many steps it runs.
        do {
            try {
                co_await engine::NextFixedStep(token);
            } catch (const engine::OperationCanceledError&) {
                co_return;
            }
        } while (engine::Time::frameCount() == lastFrame);
    }
}

void CloudSaveUploader::ProceedOnQuestClaimCloudSave(bool questCompleted) {
    if (!takesClaims_ || !questCompleted) return;
    StartUpload("Upload on quest sent");
}

void CloudSaveUploader::StartUpload(const char* line) {
    engine::Task<Response<>> upload = cloudSaveService_.UploadAsync();
    engine::Log::Debug(line);
    // The callback captures nothing, so it may run after the uploader is gone.
    upload.ContinueWith([](const engine::Task<Response<>>& done) {
        if (done.IsCompletedSuccessfully() && done.Get().Failed()) {
            engine::Log::Warning("Cloud save: the upload was not made: " + done.Get().Exception()->Message());
        }
    });
}

void CloudSaveUploader::Dispose() {
    takesClaims_ = false;
    DisposeCancellationToken();
}

// Does nothing when no source is held, so repeated calls are harmless.
void CloudSaveUploader::DisposeCancellationToken() {
    if (!cancellationTokenSource_) return;
    if (!cancellationTokenSource_->IsCancellationRequested()) cancellationTokenSource_->Cancel();
    cancellationTokenSource_.reset();
}

}  // namespace vexa

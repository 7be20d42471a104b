/*
 * Compares play time and claimed quests between the local and the cloud copy, then ends in one of
 * three ways: the conflict pop-up, an unasked download, or the release of uploads. The pop-up's
 * buttons come back here through callbacks that capture this step, so it must outlive the pop-up.
 * Each pick passes a confirmation first; confirming the cloud starts the download, confirming
 * local enters the upload step, and declining returns to the conflict.
 */
#include "backend/cloudsave/DownloadCloudSaveStep.h"

#include <memory>
#include <sstream>
#include <string>

#include "backend/cloudsave/CloudSaveConstants.h"
#include "backend/cloudsave/DataConflictCloudStep.h"
#include "backend/cloudsave/UploadLocalDataToCloudStep.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/PlainJson.h"
#include "engine/prefs/Preferences.h"
#include "framework/save/Save.h"

namespace vexa {

namespace {

void SetResolved(int value) {
    engine::Preferences::SetInt(CloudSaveConstants::ConflictsResolvingFlag, value);
}

// A copy of every record the store holds now: the pop-up may be shown again after the game has replaced one.
std::vector<CloudRecord> SnapshotOfLocalRecords(Save& save) {
    // Each record is copied by writing it to JSON and reading that back, so the snapshot shares no
    // memory with the live record. A record that is null, has no data or fails either conversion
    // is left out.
    std::vector<CloudRecord> records;
    for (const ISave* record : save.Saves()) {
        if (record == nullptr || record->RawData() == nullptr) continue;
        engine::Result<std::string> text = engine::PlainJson::ToJson(record->SaveType(), record->RawData());
        if (!text) continue;
        engine::Result<engine::InstancePtr> copy = engine::PlainJson::FromJson(record->SaveType(), *text);
        if (!copy) continue;
        engine::InstancePtr owned = std::move(*copy);
        // The deleter travels with the pointer, because a shared_ptr to void cannot work out by
        // itself how to destroy the instance.
        auto deleter = owned.get_deleter();
        CloudRecord snapshot;
        snapshot.key = record->Key();
        snapshot.type = &record->SaveType();
        snapshot.data = std::shared_ptr<void>(owned.release(), deleter);
        records.push_back(std::move(snapshot));
    }
    return records;
}

}  // namespace

DownloadCloudSaveStep::DownloadCloudSaveStep(ICloudSaveStepProcessor& stepProcessor, CloudSaveService& cloudSaveService,
                                             Save& save, ICloudSavePrompts& prompts)
    : stepProcessor_(stepProcessor), cloudSaveService_(cloudSaveService), save_(save), prompts_(prompts) {}

void DownloadCloudSaveStep::In() {
    decision_ = Decide();
}

engine::Task<> DownloadCloudSaveStep::Decide() {
    const auto playTime = co_await cloudSaveService_.ComparePlayTimeAsync();
    const auto quests = co_await cloudSaveService_.CompareClaimedQuestsAsync();
    // The quest comparison is consulted only when the play time one succeeded; its exception is
    // null when both did.
    const BackendErrorPtr& failure = playTime.Failed() ? playTime.Exception() : quests.Exception();
    if (failure != nullptr) {
        // Nothing is decided, so nothing may be overwritten: uploads stay held for this scene.
        engine::Log::Warning("Cloud save: the copies cannot be compared: " + failure->Message());
        co_return;
    }
    const CloudSaveService::ProgressComparison& time = playTime.Payload();
    const CloudSaveService::ProgressComparison& claimed = quests.Payload();
    // Both flags can hold at once: local 500 seconds and 3 quests against cloud 400 seconds and 5
    // quests sets each of them, and the cloud test below then wins, so the player is asked. Equal
    // copies set neither.
    const bool cloudAhead = time.local < time.cloud || claimed.local < claimed.cloud;
    const bool localAhead = time.local > time.cloud || claimed.local > claimed.cloud;
    if (cloudAhead) {
        co_await DisplayConflict();
    } else if (!save_.SavesExist()) {
        // An incomplete local store is taken over unasked only when it holds no progress the cloud lacks.
        if (localAhead) {
            co_await DisplayConflict();
        } else {
            download_ = DownloadCloud(false);
        }
    } else if (engine::Preferences::GetInt(CloudSaveConstants::ConflictsResolvingFlag, 0) == 0) {
        // With the flag still 0 the player is asked even when the copies are equal or the local
        // one is ahead.
        co_await DisplayConflict();
    } else {
        // Reconciled before, and the cloud is not ahead: the local copy stays and may go up from now on.
        cloudSaveService_.ReleaseUploads();
    }
}

engine::Task<> DownloadCloudSaveStep::DisplayConflict() {
    auto payload = std::make_shared<CloudDataConflictPayload>();
    payload->LocalData = SnapshotOfLocalRecords(save_);
    const auto cloud = co_await cloudSaveService_.GetCloudSaveAsync();
    // Without the cloud copy there is nothing to choose between, so no pop-up appears and uploads
    // are not released here.
    if (cloud.Failed()) {
        engine::Log::Warning("Cloud save: the cloud copy cannot be shown: " + cloud.Exception()->Message());
        co_return;
    }
    payload->CloudData = cloud.Payload();
    payload->OnLocalClick = [this] { ChooseLocal(); };
    payload->OnCloudClick = [this] { ChooseCloud(); };
    DataConflictCloudStep* conflict = stepProcessor_.GetStepInstance<DataConflictCloudStep>();
    if (conflict == nullptr) co_return;
    // The payload goes in before the switch, because entering the conflict step shows whatever
    // payload it holds at that moment.
    conflict->SetConflictPayload(std::move(payload));
    stepProcessor_.SetNewStep<DataConflictCloudStep>();
}

void DownloadCloudSaveStep::ChooseCloud() {
    prompts_.HideAllPopups();
    prompts_.ShowConfirmSelection(
        kCloudPickText, [this] { download_ = DownloadCloud(true); }, [this] { BackToConflict(); });
}

void DownloadCloudSaveStep::ChooseLocal() {
    prompts_.HideAllPopups();
    prompts_.ShowConfirmSelection(
        kLocalPickText,
        [this] {
            prompts_.HideAllPopups();
            stepProcessor_.SetNewStep<UploadLocalDataToCloudStep>();
        },
        [this] { BackToConflict(); });
}

void DownloadCloudSaveStep::BackToConflict() {
    prompts_.HideAllPopups();
    prompts_.ShowDataConflictAgain();
}

engine::Task<> DownloadCloudSaveStep::DownloadCloud(bool chosen) {
    const double start = engine::Time::realtimeSinceStartup();
    // Remembered so that a failed download puts back exactly what was there: a 0 returns to 0, and
    // a 1 from an earlier reconciliation stays 1.
    const int resolvedBefore = engine::Preferences::GetInt(CloudSaveConstants::ConflictsResolvingFlag, 0);
    // Set ahead of the download because a successful one restarts the game, and the next
    // comparison must already find the conflict resolved.
    SetResolved(1);
    const Response<> downloaded = co_await cloudSaveService_.DownloadAsync();
    if (downloaded.Failed()) {
        engine::Log::Error("[DownloadCloudSaveStep] Failed to download cloud saves: " +
                           downloaded.Exception()->ToString());
        // Nothing was reconciled: the local copy stands, and a player who chose may choose again.
        SetResolved(resolvedBefore);
        // An unasked download had no pop-up to return to, so its failure is only logged.
        if (chosen) BackToConflict();
        co_return;
    }
    std::ostringstream elapsed;
    elapsed << engine::Time::realtimeSinceStartup() - start;
    engine::Log::Debug("Cloud saves downloaded successfully in " + elapsed.str() + " seconds.");
}

}  // namespace vexa

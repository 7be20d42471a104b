// The cloud copy of the save store's records: one storage object per record in the "Default" collection, written
// in the full JSON form, read back into the preference store by a download that ends in a restart.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/cloudsave/ICloudSaveService.h"
#include "backend/cloudsave/ICloudSaveVersioning.h"
#include "backend/cloudsave/IGameRebootService.h"
#include "backend/storage/ICloudStorageService.h"
#include "engine/core/Result.h"

namespace vexa {

class Save;

class CloudSaveService final : public ICloudSaveService {
public:
    // One measure of progress on both sides.
    struct ProgressComparison {
        std::int64_t local = 0;
        std::int64_t cloud = 0;
    };

    // Every service must outlive this one. `versioning` reads and sets the version of the records (it lives above
    // the kit); without it the copy carries no version and a download leaves the version record alone.
    CloudSaveService(ICloudStorageService& cloudStorageService, ISessionHandler& sessionService, Save& saveService,
                     IGameRebootService& gameRebootService, ICloudSaveVersioning* versioning);

    // All or nothing: every record of the copy is checked before any is written, all of them are written with the
    // copy's version in one flush, and a failure at any point leaves the local texts as they were (no restart).
    engine::Task<Response<>> DownloadAsync() override;
    engine::Task<Response<std::vector<CloudRecord>>> GetCloudSaveAsync() override;
    // Fails, writing nothing, without a session, while uploads are held and once a download has begun. Uploads run
    // one after another, each taking its snapshot when its turn comes, so an older copy never lands last.
    engine::Task<Response<>> UploadAsync() override;
    engine::Task<Response<bool>> HasCloudSaveAsync() override;
    void SetSessionService(ISessionHandler& sessionService) override { sessionService_ = &sessionService; }
    engine::Task<Response<bool>> IsUserActive() override;

    // The record of class `typeName` from `collection`; an empty record (no data) when there is no session or the
    // cloud has none.
    engine::Task<Response<CloudRecord>> DownloadRecordAsync(std::string typeName, std::string collection);

    // The play time of the general records and the claimed quests of the quest records, local (in memory) against
    // cloud; fails when the cloud has no such record or either side's does not read.
    engine::Task<Response<ProgressComparison>> ComparePlayTimeAsync();
    engine::Task<Response<ProgressComparison>> CompareClaimedQuestsAsync();
    // Strictly more in the cloud.
    engine::Task<Response<bool>> IsCloudHasMorePlaytimeAsync();
    engine::Task<Response<bool>> HasCloudMorePassedQuestsAsync();
    // The play time of the cloud's general record, in whole seconds; fails as the comparisons do.
    engine::Task<Response<std::int64_t>> GetCloudPlaytimeAsync();

    // Uploads start held: until the start-up has compared the two copies (and the player has chosen), an upload
    // would replace the cloud progress the comparison is about.
    void HoldUploads() { uploadsHeld_ = true; }
    void ReleaseUploads() { uploadsHeld_ = false; }
    bool UploadsHeld() const { return uploadsHeld_; }
    // From the moment a download reads the cloud until the restart: the local records are about to be dropped.
    bool DownloadUnderWay() const { return downloadState_ != DownloadState::None; }

    // The upload entries, in the store's class order, from the records in memory; then the version they were
    // written by.
    std::vector<StorageEntry> CreateSaveEntry() const;
    // The read request for the records of the copy: every cloud key to "Default".
    StorageFileInfo CreateDownloadEntries() const;

    // A cloud value read as a new object of the record class whose key it is stored under (the reader's plain
    // defaults); an error for a key that is not a cloud key or a text that does not read.
    static engine::Result<CloudRecord> ReadCloudRecord(std::string_view key, std::string_view text);

private:
    enum class DownloadState { None, Reading, AwaitingRestart };

    bool HasSession() const { return sessionService_->Session() != nullptr; }
    // Checks the answer of a download's read, then writes it and flushes; an error (nothing changed) when any of
    // it does not read or the flush fails.
    Response<> StoreDownloadedCopy(const std::vector<StorageObject>& objects, const StorageFileInfo& request);
    engine::Task<Response<>> UploadAfter(engine::Task<Response<>> previous);
    engine::Task<Response<ProgressComparison>> CompareAsync(std::string typeName,
                                                            std::optional<std::int64_t> (*measure)(std::string_view));

    ICloudStorageService& cloudStorageService_;
    ISessionHandler* sessionService_;
    Save& saveService_;
    IGameRebootService& gameRebootService_;
    ICloudSaveVersioning* versioning_;
    bool uploadsHeld_ = true;
    DownloadState downloadState_ = DownloadState::None;
    // The newest upload; the next one waits for it.
    engine::Task<Response<>> lastUpload_;
};

}  // namespace vexa

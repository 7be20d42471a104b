/*
 * Moves the save records between the game's memory, the cloud storage and the preference store. An
 * upload goes from memory to JSON text to the cloud. A download goes from the cloud to checked
 * text to the preferences and ends in a restart, rather than changing the live records in place.
 * The comparisons read one cloud record and measure it against the one in memory. Uploads and
 * downloads share downloadState_, so an upload whose turn comes after a download has begun is
 * refused. Uploads are also refused until ReleaseUploads, and they queue behind each other through
 * lastUpload_.
 */
#include "backend/cloudsave/CloudSaveService.h"

#include <optional>
#include <set>
#include <utility>

#include "backend/cloudsave/CloudSaveConstants.h"
#include "backend/cloudsave/SaveProgress.h"
#include "engine/core/Log.h"
#include "engine/json/PlainJson.h"
#include "engine/prefs/Preferences.h"
#include "framework/save/PersistentData.h"
#include "framework/save/Save.h"

namespace vexa {

namespace {

const std::string kNotLoggedIn = "Cannot download save data. User is not logged in.";

Response<> Refused(std::string message) {
    return Response<>(BackendError::General(std::move(message)));
}

// The class a cloud key belongs to: the first row of the store's table that sends its record under that key.
const SaveTableEntry* EntryForKey(std::string_view key) {
    for (const SaveTableEntry& entry : Save::Table()) {
        // Both tests are needed: a row may carry the same key without its record being sent to the
        // cloud, and such a row must not decide the class.
        if (HasCloudList(entry.cloud, CloudLists::SaveKeys) && entry.key == key) return &entry;
    }
    return nullptr;
}

}  // namespace

// The session service is kept as a pointer because SetSessionService replaces it later; HasSession
// reads through it on each call and so follows the newest one. The other services stay the same
// for the life of this object.
CloudSaveService::CloudSaveService(ICloudStorageService& cloudStorageService, ISessionHandler& sessionService,
                                   Save& saveService, IGameRebootService& gameRebootService,
                                   ICloudSaveVersioning* versioning)
    : cloudStorageService_(cloudStorageService),
      sessionService_(&sessionService),
      saveService_(saveService),
      gameRebootService_(gameRebootService),
      versioning_(versioning) {}

// Walks the store's class list rather than the records in memory, which keeps the entries in class
// order. A record that cannot be sent is left out with a log line, so the result may be shorter
// than the list.
std::vector<StorageEntry> CloudSaveService::CreateSaveEntry() const {
    std::vector<StorageEntry> entries;
    const auto& keys = Save::SaveKeys();
    for (std::string_view typeName : Save::SaveTypes()) {
        // CreateDownloadEntries skips the same class. The two must agree, or a record would go up
        // that never comes down, or be asked for though it is never sent.
        if (typeName == CloudSaveConstants::CloudSystemSaveType) continue;
        const auto key = keys.find(typeName);
        const ISave* save = saveService_.GetData(engine::TypeRegistry::Find(typeName));
        // A class of the list without a record here (or without a key) has nothing to send; the others still go.
        if (key == keys.end() || save == nullptr || save->RawData() == nullptr) {
            engine::Log::WarningOnce("cloudsave.missing." + std::string(typeName),
                                     "Cloud save: no record of " + std::string(typeName) + " to upload");
            continue;
        }
        // Written from the record's declared type and raw data, so no code per class is needed
        // here.
        engine::Result<std::string> text = engine::PlainJson::ToJson(save->SaveType(), save->RawData());
        if (!text) {
            engine::Log::Error("Cloud save: cannot write " + std::string(typeName) + ": " + text.error().message);
            continue;
        }
        entries.push_back(
            {std::string(key->second), std::move(*text), std::string(CloudSaveConstants::DefaultSaveCollection)});
    }
    // In the same write as the records, so the cloud never holds records of one version under another's number.
    if (versioning_ != nullptr) {
        entries.push_back({std::string(CloudSaveConstants::SaveVersionKey), versioning_->Current(),
                           std::string(CloudSaveConstants::DefaultSaveCollection)});
    }
    return entries;
}

// Asks by class list and key alone, whether or not a record is in memory. The version key is left
// out, so GetCloudSaveAsync gets records only; DownloadAsync adds that key itself.
StorageFileInfo CloudSaveService::CreateDownloadEntries() const {
    StorageFileInfo request;
    const auto& keys = Save::SaveKeys();
    for (std::string_view typeName : Save::SaveTypes()) {
        if (typeName == CloudSaveConstants::CloudSystemSaveType) continue;
        const auto key = keys.find(typeName);
        if (key == keys.end()) continue;
        request.emplace_back(std::string(key->second), std::string(CloudSaveConstants::DefaultSaveCollection));
    }
    return request;
}

// The key alone decides the class: key to table row, row to registered type, then the text is
// parsed as that type. An unknown key and a class missing from the registry give the same error.
engine::Result<CloudRecord> CloudSaveService::ReadCloudRecord(std::string_view key, std::string_view text) {
    const SaveTableEntry* entry = EntryForKey(key);
    const engine::TypeInfo* type = entry != nullptr ? engine::TypeRegistry::Find(entry->type) : nullptr;
    if (type == nullptr) return engine::Fail("no save record is kept under '" + std::string(key) + "'");
    engine::Result<engine::InstancePtr> read = engine::PlainJson::FromJson(*type, text);
    if (!read) return tl::unexpected(read.error());
    engine::InstancePtr owned = std::move(*read);
    // A shared_ptr<void> cannot tell how to destroy what it holds, so the reader's deleter is
    // taken first and handed over together with the released pointer.
    auto deleter = owned.get_deleter();
    CloudRecord record;
    record.key = std::string(key);
    record.type = type;
    record.data = std::shared_ptr<void>(owned.release(), deleter);
    return record;
}

// Each call chains onto the newest upload and then becomes the newest itself. With A running, B
// waits for A and a later C waits for B, so the writes reach the storage in the order of the
// calls.
engine::Task<Response<>> CloudSaveService::UploadAsync() {
    engine::Task<Response<>> upload = UploadAfter(lastUpload_);
    lastUpload_ = upload;
    return upload;
}

// The session, the download state and the hold are tested after the wait, not at the call, since
// each may change while an earlier upload runs. An upload queued before a download began is
// therefore refused when its turn comes after it.
engine::Task<Response<>> CloudSaveService::UploadAfter(engine::Task<Response<>> previous) {
    // Its result is its own caller's; this one only waits its turn.
    if (previous.valid() && !previous.IsCompleted()) (void)co_await previous;
    if (!HasSession()) co_return Refused("Cannot upload save data. User is not logged in.");
    if (downloadState_ != DownloadState::None) {
        co_return Refused("Upload skipped: the cloud copy is being downloaded and the game restarts with it.");
    }
    if (uploadsHeld_) co_return Refused("Upload held until the cloud copy and the local one are reconciled.");
    saveService_.SaveAll();
    // The entries are built here, after the last refusal, so they show the records as they are
    // when the write starts.
    const auto written = co_await cloudStorageService_.Save(CreateSaveEntry());
    if (written.Failed()) co_return Response<>(written.Exception());
    co_return Response<>();
}

engine::Task<Response<>> CloudSaveService::DownloadAsync() {
    if (!HasSession()) {
        engine::Log::Error(kNotLoggedIn);
        co_return Refused(kNotLoggedIn);
    }
    if (downloadState_ != DownloadState::None) co_return Refused("A cloud download is already under way.");
    // Set before the first co_await: from here a second download and any upload reaching its check
    // are refused while the read is pending.
    downloadState_ = DownloadState::Reading;
    // Runs before StoreDownloadedCopy reads the local texts, so what a failed flush puts back
    // includes the progress made up to this call.
    saveService_.SaveAll();
    StorageFileInfo request = CreateDownloadEntries();
    if (versioning_ != nullptr) {
        request.emplace_back(std::string(CloudSaveConstants::SaveVersionKey),
                             std::string(CloudSaveConstants::DefaultSaveCollection));
    }
    const auto loaded = co_await cloudStorageService_.Load(request);
    if (loaded.Failed()) {
        // Each failure returns the state to None, which lets uploads and a new download run again.
        // After a success it never goes back: this object stays closed to both until the restart.
        downloadState_ = DownloadState::None;
        co_return Response<>(loaded.Exception());
    }
    Response<> stored = StoreDownloadedCopy(loaded.Payload(), request);
    if (stored.Failed()) {
        downloadState_ = DownloadState::None;
        engine::Log::Error("Cloud save: " + stored.Exception()->Message() + "; the local progress is kept");
        co_return stored;
    }
    // With the list empty the old scene's SaveAll writes nothing until the restart's reset.
    saveService_.Saves().clear();
    downloadState_ = DownloadState::AwaitingRestart;
    // The records in memory are the ones just replaced: the restart must not write them back.
    gameRebootService_.RebootWithoutSaving();
    co_return Response<>();
}

// Works in three passes: check every object, remember the local texts, then write and flush. A
// return during the checks has changed nothing, so only a failed flush needs the undo at the end.
Response<> CloudSaveService::StoreDownloadedCopy(const std::vector<StorageObject>& objects,
                                                 const StorageFileInfo& request) {
    std::set<std::string> requested;
    for (const auto& [key, collection] : request)
        requested.insert(key);
    // Every text is checked before any is written: half a copy over the other half of the local one is neither.
    std::vector<const StorageObject*> records;
    // Stays empty when the answer holds no version object; Take then receives nullopt, which tells
    // a copy without a version from one with an empty text.
    std::optional<std::string> version;
    for (const StorageObject& object : objects) {
        // Only the keys asked for: an answer must not reach any other preference.
        if (requested.count(object.key) == 0 || object.collection != CloudSaveConstants::DefaultSaveCollection) {
            engine::Log::Warning("Cloud save: ignored the unrequested object '" + object.key + "'");
            continue;
        }
        if (object.key == CloudSaveConstants::SaveVersionKey) {
            if (!versioning_->Readable(object.value))
                return Refused("the version of the cloud copy does not read; nothing was downloaded");
            version = object.value;
            continue;
        }
        // The store must be able to read it at the restart, or the local record would be lost for nothing.
        const SaveTableEntry* entry = EntryForKey(object.key);
        const engine::TypeInfo* type = engine::TypeRegistry::Find(entry->type);
        // The parsed object is thrown away, as only whether it reads matters; the cloud's own text
        // is what gets stored.
        if (type == nullptr || !PersistentData::Deserialize(object.value, *type))
            return Refused("the cloud text of '" + object.key + "' does not read; nothing was downloaded");
        // Pointers into the caller's answer, which outlives this call, so the texts are not
        // copied.
        records.push_back(&object);
    }

    // What the copy replaces, put back when it cannot be stored.
    std::vector<std::pair<std::string, std::optional<std::string>>> replaced;
    // Done for all keys before the first is overwritten. A key with no local text is remembered as
    // nullopt, so that the undo deletes it instead of leaving an empty string behind.
    for (const StorageObject* object : records) {
        std::optional<std::string> local;
        if (engine::Preferences::HasKey(object->key)) local = engine::Preferences::GetString(object->key);
        replaced.emplace_back(object->key, std::move(local));
    }
    const std::optional<std::string> localVersion =
        versioning_ != nullptr ? std::optional<std::string>(versioning_->Current()) : std::nullopt;
    // A flush writes the records marked changed first, which would put the replaced local objects back over the copy;
    // once the copy is stored saving stays off until the restart's reset, while the old scene goes on saving.
    const bool savingWasDisabled = Save::savingDisabled;
    Save::savingDisabled = true;
    for (const StorageObject* object : records)
        engine::Preferences::SetString(object->key, object->value);
    // Before the flush, so the version and the records it belongs to are stored together.
    if (versioning_ != nullptr) versioning_->Take(version);
    const engine::Result<void> flushed = engine::Preferences::Flush();
    // Returns with saving still off on purpose; only the failure path below turns it back.
    if (flushed) return Response<>();

    for (const auto& [key, local] : replaced) {
        if (local) {
            engine::Preferences::SetString(key, *local);
        } else {
            engine::Preferences::DeleteKey(key);
        }
    }
    if (versioning_ != nullptr) versioning_->Take(localVersion);
    // Last, when the old texts and the version are back, so no save can run against a half
    // restored store. The earlier value returns rather than plain false, in case saving was
    // already off before the call.
    Save::savingDisabled = savingWasDisabled;
    return Refused("the cloud copy could not be stored (" + flushed.error().message + ")");
}

// Reads the copy without storing anything or changing downloadState_, so it can be called before
// the player has decided. One unreadable record fails the whole answer.
engine::Task<Response<std::vector<CloudRecord>>> CloudSaveService::GetCloudSaveAsync() {
    using Result = Response<std::vector<CloudRecord>>;
    if (!HasSession()) {
        engine::Log::Error(kNotLoggedIn);
        co_return Result(BackendError::General(kNotLoggedIn));
    }
    const auto loaded = co_await cloudStorageService_.Load(CreateDownloadEntries());
    if (loaded.Failed()) co_return Result(loaded.Exception());
    std::vector<CloudRecord> records;
    for (const StorageObject& object : loaded.Payload()) {
        engine::Result<CloudRecord> record = ReadCloudRecord(object.key, object.value);
        // The player chooses between the copies on this: a copy that does not read is no choice.
        if (!record) {
            auto error =
                BackendError::General("Cloud save: '" + object.key + "' does not read: " + record.error().message);
            engine::Log::Error(error->Message());
            co_return Result(error);
        }
        records.push_back(std::move(*record));
    }
    co_return Result(std::move(records));
}

// Without a session, or when the cloud has no such record, the answer is a success with an empty
// record. Callers must therefore test type and data as well as Failed, as CompareAsync and
// GetCloudPlaytimeAsync do.
engine::Task<Response<CloudRecord>> CloudSaveService::DownloadRecordAsync(std::string typeName,
                                                                          std::string collection) {
    using Result = Response<CloudRecord>;
    if (!HasSession()) co_return Result();
    const auto& keys = Save::SaveKeys();
    const auto key = keys.find(typeName);
    if (key == keys.end()) co_return Result(BackendError::General("No cloud key for the record " + typeName));
    const std::string keyText(key->second);
    const auto loaded = co_await cloudStorageService_.Load({{keyText, collection}});
    if (loaded.Failed()) co_return Result(loaded.Exception());
    if (loaded.Payload().empty()) {
        engine::Log::Error("Save data with key " + keyText + " not found in collection " + collection);
        co_return Result();
    }
    // One key was asked for, so the first object is the answer. Its class comes from the key it
    // carries, not from typeName.
    const StorageObject& object = loaded.Payload().front();
    engine::Result<CloudRecord> record = ReadCloudRecord(object.key, object.value);
    if (!record) co_return Result(BackendError::General(record.error().message));
    co_return Result(std::move(*record));
}

// No session counts as "no save", but a failed read is an error, so a caller can tell an empty
// cloud from one that did not answer.
engine::Task<Response<bool>> CloudSaveService::HasCloudSaveAsync() {
    if (!HasSession()) co_return Response<bool>(false);
    const std::string key(CloudSaveConstants::PlayerSaveKey);
    const auto loaded =
        co_await cloudStorageService_.Load({{key, std::string(CloudSaveConstants::DefaultSaveCollection)}});
    if (loaded.Failed()) co_return Response<bool>(loaded.Exception());
    for (const StorageObject& object : loaded.Payload()) {
        if (object.key == key) co_return Response<bool>(true);
    }
    co_return Response<bool>(false);
}

// Makes no session check of its own: true means the read got through, even if it found no save. A
// failed read becomes false, not an error.
engine::Task<Response<bool>> CloudSaveService::IsUserActive() {
    const auto loaded = co_await cloudStorageService_.Load(
        {{std::string(CloudSaveConstants::PlayerSaveKey), std::string(CloudSaveConstants::DefaultSaveCollection)}});
    co_return Response<bool>(!loaded.Failed());
}

// Turns both sides into text through SaveProgress::TextOf, so one measure function serves the
// cloud record and the local one alike.
engine::Task<Response<CloudSaveService::ProgressComparison>> CloudSaveService::CompareAsync(
    std::string typeName, std::optional<std::int64_t> (*measure)(std::string_view)) {
    using Result = Response<ProgressComparison>;
    const Response<CloudRecord> cloud =
        co_await DownloadRecordAsync(typeName, std::string(CloudSaveConstants::DefaultSaveCollection));
    if (cloud.Failed()) co_return Result(cloud.Exception());
    const CloudRecord& record = cloud.Payload();
    if (record.type == nullptr || record.data == nullptr)
        co_return Result(BackendError::General("No cloud record of " + typeName + " to compare"));
    const engine::TypeInfo* type = engine::TypeRegistry::Find(typeName);
    const ISave* local = saveService_.GetData(type);
    const std::optional<std::string> cloudText = SaveProgress::TextOf(*record.type, record.data.get());
    const std::optional<std::string> localText =
        local != nullptr ? SaveProgress::TextOf(local->SaveType(), local->RawData()) : std::nullopt;
    // A missing text is not measured, and a value missing on either side fails the comparison.
    // Taking it as zero would make an unreadable record look like no progress.
    const std::optional<std::int64_t> cloudValue = cloudText ? measure(*cloudText) : std::nullopt;
    const std::optional<std::int64_t> localValue = localText ? measure(*localText) : std::nullopt;
    if (!cloudValue || !localValue)
        co_return Result(BackendError::General("The " + typeName + " records cannot be compared"));
    co_return Result(ProgressComparison{*localValue, *cloudValue});
}

// The class name and the measure belong together: the measure has to find its value in the text of
// that class.
engine::Task<Response<CloudSaveService::ProgressComparison>> CloudSaveService::ComparePlayTimeAsync() {
    return CompareAsync(std::string(CloudSaveConstants::GeneralSaveType), &SaveProgress::PlayTimeOf);
}

engine::Task<Response<CloudSaveService::ProgressComparison>> CloudSaveService::CompareClaimedQuestsAsync() {
    return CompareAsync(std::string(CloudSaveConstants::QuestSaveType), &SaveProgress::ClaimedQuestsOf);
}

// With 3600 seconds here and 7200 in the cloud the answer is true; with 3600 on both sides it is
// false, so a tie counts for the local copy.
engine::Task<Response<bool>> CloudSaveService::IsCloudHasMorePlaytimeAsync() {
    const Response<ProgressComparison> compared = co_await ComparePlayTimeAsync();
    if (compared.Failed()) co_return Response<bool>(compared.Exception());
    co_return Response<bool>(compared.Payload().local < compared.Payload().cloud);
}

// Reads the cloud side only, so it works even when no local record could be compared.
engine::Task<Response<std::int64_t>> CloudSaveService::GetCloudPlaytimeAsync() {
    using Result = Response<std::int64_t>;
    const std::string typeName(CloudSaveConstants::GeneralSaveType);
    const Response<CloudRecord> cloud =
        co_await DownloadRecordAsync(typeName, std::string(CloudSaveConstants::DefaultSaveCollection));
    if (cloud.Failed()) co_return Result(cloud.Exception());
    const CloudRecord& record = cloud.Payload();
    if (record.type == nullptr || record.data == nullptr)
        co_return Result(BackendError::General("No cloud record of " + typeName + " to read the play time of"));
    const std::optional<std::string> text = SaveProgress::TextOf(*record.type, record.data.get());
    const std::optional<std::int64_t> seconds = text ? SaveProgress::PlayTimeOf(*text) : std::nullopt;
    if (!seconds) co_return Result(BackendError::General("The cloud " + typeName + " holds no play time"));
    co_return Result(*seconds);
}

// With 12 claimed quests here and 15 in the cloud this is true; 15 against 15 is false. A failed
// comparison is passed on as an error, not as false.
engine::Task<Response<bool>> CloudSaveService::HasCloudMorePassedQuestsAsync() {
    const Response<ProgressComparison> compared = co_await CompareClaimedQuestsAsync();
    if (compared.Failed()) co_return Response<bool>(compared.Exception());
    co_return Response<bool>(compared.Payload().local < compared.Payload().cloud);
}

}  // namespace vexa

// The save store: the one process-wide owner of the game's persistent records. It registers the record kinds of the
// table the game hands over, in its order, loads each data object from its text under its key (or makes a fresh default
// one), hands the live objects to game code by class and writes them back to the preference store.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Result.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/save/ISave.h"
#include "framework/save/SaveTableEntry.h"

namespace vexa {

class IPlayTimeRecord;

// The records come from the table handed over by UseTable; their classes are known by their registered names, since
// the game's records live above the framework. Main thread only.
class Save {
public:
    // An unreadable record text is kept under its key plus this suffix ("<key>_UNREADABLE"); later different
    // unreadable texts of the same record go to "<key>_UNREADABLE_2" ... "_5" (the last slot is then overwritten).
    static constexpr std::string_view UnreadableSuffix = "_UNREADABLE";
    static constexpr int MaxUnreadableBackups = 5;

    // The records to register, in registration order. The table must outlive the store; it is handed over before
    // the store is first made (the game does it when the program starts) and is refused, logged, while a store
    // exists.
    static bool UseTable(std::span<const SaveTableEntry> table);
    static std::span<const SaveTableEntry> Table();
    // The record classes of the cloud copy, in table order.
    static const std::vector<std::string_view>& SaveTypes();
    // Record class name to key for the cloud upload.
    static const std::map<std::string_view, std::string_view>& SaveKeys();

    // True from process start until the end of the first Reset, and again during every Reset; nothing is written
    // while it is set.
    static bool savingDisabled;

    // Made on first use, registered and loaded before the first caller gets it. Code that runs during that first
    // load and reaches the store gets it too, with saving still disabled.
    static Save& Instance();
    // Forgets the store; the next Instance makes a new one (the play-time mark carries over).
    static void ResetSave();

    // Moves on whenever data objects handed out before are destroyed (Reset, ResetSave, SwitchData), so that a
    // holder can tell that it must fetch its record again (RecordRef does).
    static std::uint64_t DataGeneration() { return _dataGeneration; }
    // The live data object of the record the existing store holds for T, or null (no store is made).
    template <class T>
    static T* LiveData() {
        if (_instance == nullptr) return nullptr;
        const ISave* save = _instance->GetData(engine::TypeRegistry::Find<T>());
        return save != nullptr ? save->GetData<T>() : nullptr;
    }
    // Whether `data` is the live data object of the record the existing store holds for T (no store is made).
    template <class T>
    static bool IsLiveData(const T* data) {
        return data != nullptr && LiveData<T>() == data;
    }

    // Registers and reloads every record. The data objects handed out before are destroyed: fetch them again.
    void Reset();
    // Registers the records of the table in its order; a class that is not a registered record is reported once and
    // left out.
    void ConfigureSaveList();
    // Refuses a record whose key is already registered (it is destroyed) and one the store already holds (it stays
    // held by the store; the pointer handed in is released, not deleted).
    bool Add(std::unique_ptr<ISave> save);
    // The records in registration order. Emptying it (the cloud download does) stops SaveAll and LoadAll while
    // GetData keeps answering with the loaded objects until the next Reset.
    std::vector<ISave*>& Saves() { return _saves; }

    // The live data object of the record registered for T, or null when none is.
    template <class T>
    T* GetData() {
        ISave* save = GetData(engine::TypeRegistry::Find<T>());
        if (save == nullptr) return nullptr;
        EnsureLoaded(*save);
        return save->GetData<T>();
    }
    // The record registered for a class, or null.
    ISave* GetData(const engine::TypeInfo* type) const;

    // Writes the record registered for T (nothing while saving is disabled or when T has no record).
    template <class T>
    void SaveData() {
        SaveData(engine::TypeRegistry::Find<T>());
    }
    void SaveData(const engine::TypeInfo* type);

    // Says that the live record of the class was changed since it was last written: it is serialised at the next
    // SaveAll, and before the next flush of the preferences, whoever asks for that flush. Harmless for a class without
    // a record, a copy of a record, or when there is no store (nothing is made).
    static void MarkChanged(const engine::TypeInfo* type);
    template <class T>
    static void MarkChanged() {
        MarkChanged(engine::TypeRegistry::Find<T>());
    }
    static void MarkChanged(std::string_view recordClass) { MarkChanged(engine::TypeRegistry::Find(recordClass)); }
    // Records serialised by the store since the process started (tests count them).
    static std::uint64_t serializeCount() { return _serializeCount; }
    // Store flushes asked for through ForceSaveToDisk since the process started (tests tell them from the flushes
    // of other writers, such as the publishing SDK).
    static std::uint64_t diskSaveCount() { return _diskSaveCount; }

    // Writes every record that is not on demand to the preference store, without flushing it; a record that cannot
    // be written is logged and the others are still written. A record registered as an IPlayTimeRecord is given the
    // whole seconds played since the last accounting first. A record whose class marks its changes is serialised
    // only when marked since it was last written.
    engine::Result<void> SaveAll();
    // Writes the records marked since they were last written, without flushing (every flush of the preferences
    // does this first).
    engine::Result<void> SaveMarked();
    // SaveAll, then a flush of the preference store (nothing while saving is disabled).
    engine::Result<void> ForceSaveToDisk();
    void LoadAll();

    // The object stored under `key` read as `type`; null when the key is absent or its text cannot be read (logged).
    engine::InstancePtr Load(std::string_view key, const engine::TypeInfo& type);
    // Writes one object under a key (skipped while saving is disabled; a text equal to the stored one is not set
    // again). A failure is logged here.
    engine::Result<void> SaveAs(const void* toSave, std::string_view key, const engine::TypeInfo& type);

    bool IsSaveExist(const engine::TypeInfo* type) const { return GetData(type) != nullptr; }
    template <class T>
    bool IsSaveExist() const {
        return IsSaveExist(engine::TypeRegistry::Find<T>());
    }
    // Whether every class of SaveTypes has a record (the cloud download asks before it starts).
    bool SavesExist() const;
    std::vector<std::string> GetAllKeys() const;

    // Gives the record registered for T a new data object; the old one is destroyed.
    template <class T>
    bool SwitchData(std::unique_ptr<T> dataInstance) {
        ISave* save = GetData(engine::TypeRegistry::Find<T>());
        if (save == nullptr || dataInstance == nullptr || save->SaveType().cppType() != typeid(T)) return false;
        save->OnLoaded(engine::InstancePtr(dataInstance.release(), [](void* p) { delete static_cast<T*>(p); }));
        _marked.insert(save);
        ++_dataGeneration;
        return true;
    }

    ~Save();
    Save(const Save&) = delete;
    Save& operator=(const Save&) = delete;

private:
    explicit Save(double lastSaveSeconds) : _lastSaveSeconds(lastSaveSeconds) {}

    void EnsureLoaded(ISave& save);
    void LoadRecord(ISave& save);
    void KeepUnreadable(const ISave& save, const std::string& text, const std::string& cause);
    void AddPlayTime(IPlayTimeRecord& record);
    // Serialises the record and sets its text when it differs; the mark is cleared once the text is set.
    engine::Result<void> WriteRecord(ISave& save);
    static void WriteMarkedBeforeFlush();

    // Real time since start, in whole seconds, at the last play-time accounting. A double: a float stops holding
    // every whole second after about 194 days.
    double _lastSaveSeconds = 0.0;
    std::vector<ISave*> _saves;
    std::unordered_map<const engine::TypeInfo*, ISave*> _cache;
    // Every record added since the last Reset, including those the cloud download dropped from _saves.
    std::vector<std::unique_ptr<ISave>> _records;
    bool _resetting = false;
    // The records whose class marks its changes (SaveTableEntry::marksChanges); the records marked changed (or given
    // a new data object) since they were last written, which any flush writes first; and the records loaded since
    // and not written yet, which only SaveAll writes (a flush by other code must not put the loaded texts back over
    // texts that code set).
    std::unordered_set<const ISave*> _marksChanges;
    std::unordered_set<const ISave*> _marked;
    std::unordered_set<const ISave*> _unwritten;
    bool _inForceSave = false;

    static std::unique_ptr<Save> _instance;
    static std::uint64_t _dataGeneration;
    static std::uint64_t _serializeCount;
    static std::uint64_t _diskSaveCount;
};

}  // namespace vexa

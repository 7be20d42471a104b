#include "framework/save/Save.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Saturating.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "framework/save/IPlayTimeRecord.h"
#include "framework/save/PersistentData.h"
#include "framework/save/SavableObject.h"

namespace vexa {

namespace {

// The table handed over by UseTable, and the cloud copy's two lists read from it.
struct TableState {
    std::span<const SaveTableEntry> table;
    std::vector<std::string_view> saveTypes;
    std::map<std::string_view, std::string_view> saveKeys;
};

// Made on first use: the game hands its table over from a static initialiser.
TableState& Installed() {
    static TableState state;
    return state;
}

// The play-time mark of a store forgotten by ResetSave, so that its successor does not count those seconds again.
double carriedLastSaveSeconds = 0.0;

void ResetProcessState();

const engine::ProcessReset reset{[] { ResetProcessState(); }};

void KeepNothing(void*) {}

}  // namespace

std::unique_ptr<Save> Save::_instance;
bool Save::savingDisabled = true;
// Never reset: a holder from before a process reset must still see that its object is gone.
std::uint64_t Save::_dataGeneration = 0;
std::uint64_t Save::_serializeCount = 0;
std::uint64_t Save::_diskSaveCount = 0;

namespace {
void ResetProcessState() {
    Save::ResetSave();
    carriedLastSaveSeconds = 0.0;
    Save::savingDisabled = true;
}
}  // namespace

bool Save::UseTable(std::span<const SaveTableEntry> table) {
    if (_instance != nullptr) {
        engine::Log::Error(
            "Save::UseTable was called while a store exists; the table is refused (hand it over before the store's "
            "first use, or after ResetSave)");
        return false;
    }
    TableState& state = Installed();
    state.table = table;
    state.saveTypes.clear();
    state.saveKeys.clear();
    for (const SaveTableEntry& entry : table) {
        if (HasCloudList(entry.cloud, CloudLists::SaveTypes)) state.saveTypes.push_back(entry.type);
        if (HasCloudList(entry.cloud, CloudLists::SaveKeys)) state.saveKeys.emplace(entry.type, entry.key);
    }
    return true;
}

std::span<const SaveTableEntry> Save::Table() {
    return Installed().table;
}

const std::vector<std::string_view>& Save::SaveTypes() {
    return Installed().saveTypes;
}

const std::map<std::string_view, std::string_view>& Save::SaveKeys() {
    return Installed().saveKeys;
}

Save& Save::Instance() {
    if (_instance == nullptr) {
        // Published before the first Reset, so that code reaching the store while it loads finds this one (with
        // saving disabled) instead of making another.
        _instance.reset(new Save(carriedLastSaveSeconds));
        // Whatever flush carries the consequences of a marked change carries the change itself.
        engine::Preferences::SetBeforeFlush(&Save::WriteMarkedBeforeFlush);
        _instance->Reset();
    }
    return *_instance;
}

void Save::ResetSave() {
    if (_instance == nullptr) return;
    if (_instance->_resetting) {
        engine::Log::Error("Save::ResetSave was called while the store was loading; the store is kept");
        return;
    }
    carriedLastSaveSeconds = _instance->_lastSaveSeconds;
    _instance.reset();
    ++_dataGeneration;
}

Save::~Save() = default;

void Save::Reset() {
    if (_resetting) {
        engine::Log::Error("Save::Reset was called while the store was already resetting; ignored");
        return;
    }
    savingDisabled = true;
    _resetting = true;
    // Saving must come back on however the load ends: a store that stays disabled drops every later save silently.
    struct Finish {
        Save& store;
        ~Finish() {
            store._resetting = false;
            savingDisabled = false;
            ++_dataGeneration;
        }
    } finish{*this};

    try {
        _saves.clear();
        _cache.clear();
        _records.clear();
        _marksChanges.clear();
        _marked.clear();
        _unwritten.clear();
        // Once before the records are made again, so that nothing reached while they load keeps a destroyed one,
        // and once after (in Finish).
        ++_dataGeneration;
        ConfigureSaveList();
        for (ISave* save : _saves) {
            if (!_cache.emplace(&save->SaveType(), save).second) {
                engine::Log::Error("Save: two records hold the class " + save->SaveType().name() + "; '" + save->Key() +
                                   "' is not reachable by its class");
            }
        }
        LoadAll();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Save: resetting the store failed: ") + e.what());
    } catch (...) {
        engine::Log::Error("Save: resetting the store failed with an unknown error");
    }
}

void Save::ConfigureSaveList() {
    const std::span<const SaveTableEntry> table = Table();
    if (table.empty()) {
        engine::Log::Error("Save: no record table was handed to the store (Save::UseTable); it holds no records");
        return;
    }
    for (const SaveTableEntry& entry : table) {
        const engine::TypeInfo* type = engine::TypeRegistry::Find(entry.type);
        if (type == nullptr || type->kind() != engine::TypeKind::Record || !type->canCreate()) {
            // Reset runs at every start-up: the message is said once.
            engine::Log::ErrorOnce(
                "Save.unusableRecord." + std::string(entry.type),
                "Save: the record class " + std::string(entry.type) + " of '" + std::string(entry.key) +
                    (type == nullptr ? "' is not registered" : "' is not a record that can be made") +
                    "; the record is left out");
            continue;
        }
        auto record = std::make_unique<SavableObject>(*type, std::string(entry.key), false);
        const ISave* raw = record.get();
        if (Add(std::move(record)) && entry.marksChanges) _marksChanges.insert(raw);
    }
}

bool Save::Add(std::unique_ptr<ISave> save) {
    if (save == nullptr) return false;
    const bool held = std::any_of(_records.begin(), _records.end(),
                                  [&](const std::unique_ptr<ISave>& r) { return r.get() == save.get(); });
    ISave* raw = held ? save.release() : save.get();
    if (std::find(_saves.begin(), _saves.end(), raw) != _saves.end()) return false;
    if (std::any_of(_saves.begin(), _saves.end(), [&](const ISave* s) { return s->Key() == raw->Key(); })) {
        return false;
    }
    if (!held) _records.push_back(std::move(save));
    _saves.push_back(raw);
    return true;
}

ISave* Save::GetData(const engine::TypeInfo* type) const {
    if (type == nullptr) return nullptr;
    auto it = _cache.find(type);
    return it != _cache.end() ? it->second : nullptr;
}

void Save::SaveData(const engine::TypeInfo* type) {
    if (savingDisabled) return;
    ISave* save = GetData(type);
    if (save == nullptr) return;
    EnsureLoaded(*save);
    if (save->RawData() != nullptr) WriteRecord(*save);
}

void Save::MarkChanged(const engine::TypeInfo* type) {
    if (_instance == nullptr) return;
    if (ISave* save = _instance->GetData(type)) _instance->_marked.insert(save);
}

engine::Result<void> Save::WriteRecord(ISave& save) {
    // Kept marked while nothing is written, so that the change goes out once saving is back on.
    if (savingDisabled) return {};
    const bool marked = _marked.erase(&save) > 0;
    const bool unwritten = _unwritten.erase(&save) > 0;
    engine::Result<void> saved = SaveAs(save.RawData(), save.Key(), save.SaveType());
    if (!saved) {
        if (marked) _marked.insert(&save);
        if (unwritten) _unwritten.insert(&save);
    }
    return saved;
}

engine::Result<void> Save::SaveMarked() {
    engine::Result<void> result;
    if (savingDisabled) return result;
    for (std::size_t i = 0; i < _saves.size(); ++i) {
        ISave& save = *_saves[i];
        if (save.RawData() == nullptr || !_marked.contains(&save)) continue;
        engine::Result<void> saved = WriteRecord(save);
        if (!saved && result) result = std::move(saved);
    }
    return result;
}

void Save::WriteMarkedBeforeFlush() {
    if (_instance == nullptr || _instance->_inForceSave || _instance->_marked.empty()) return;
    _instance->SaveMarked();
}

engine::Result<void> Save::SaveAll() {
    const engine::TypeInfo* playTimeRecord = engine::TypeRegistry::Find<IPlayTimeRecord>();
    engine::Result<void> result;
    // By index: a record's accessor may reach the store while it is being written.
    for (std::size_t i = 0; i < _saves.size(); ++i) {
        ISave& save = *_saves[i];
        // Records whose class could not be made have nothing to write (that was reported when they loaded).
        if (save.IsOnDemand() || save.RawData() == nullptr) continue;
        if (playTimeRecord != nullptr && save.SaveType().IsA(*playTimeRecord)) {
            AddPlayTime(*static_cast<IPlayTimeRecord*>(save.SaveType().Upcast(save.RawData(), *playTimeRecord)));
        }
        if (_marksChanges.contains(&save) && !_marked.contains(&save) && !_unwritten.contains(&save)) continue;
        engine::Result<void> saved = WriteRecord(save);
        if (!saved && result) result = std::move(saved);
    }
    return result;
}

engine::Result<void> Save::ForceSaveToDisk() {
    if (savingDisabled) return {};
    engine::Result<void> saved = SaveAll();
    // The records that were written still go to disk when one of them failed. SaveAll has just tried every marked
    // record, so the flush's own pass would only try (and log) a failed one again.
    _inForceSave = true;
    ++_diskSaveCount;
    engine::Result<void> flushed = engine::Preferences::Flush();
    _inForceSave = false;
    if (!flushed) return flushed;
    return saved;
}

void Save::LoadAll() {
    for (std::size_t i = 0; i < _saves.size(); ++i) {
        ISave& save = *_saves[i];
        if (!save.IsOnDemand()) LoadRecord(save);
    }
}

engine::InstancePtr Save::Load(std::string_view key, const engine::TypeInfo& type) {
    engine::Result<engine::InstancePtr> read = PersistentData::LoadJsonData(key, type);
    if (read) return std::move(*read);
    engine::Log::Error("Save: the text under '" + std::string(key) + "' cannot be read as " + type.name() + ": " +
                       read.error().message);
    return engine::InstancePtr(nullptr, &KeepNothing);
}

engine::Result<void> Save::SaveAs(const void* toSave, std::string_view key, const engine::TypeInfo& type) {
    if (savingDisabled) return {};
    ++_serializeCount;
    // Room for the last text and a little growth, so a long record is written into one allocation.
    const std::size_t last = PersistentData::StringLength(key);
    engine::Result<std::string> text =
        PersistentData::Serialize(toSave, type, PersistentData::GetSerializerSettings(), last + last / 8);
    if (!text) {
        engine::Log::Error("Save: cannot write '" + std::string(key) + "': " + text.error().message);
        return tl::unexpected(text.error());
    }
    // An unchanged text is not set again, so that a flush writes only the records that changed. Game code changes
    // most records through the pointers it holds, which the store never sees, so for those the text itself is the
    // only sound sign of a change.
    if (PersistentData::HoldsString(key, *text)) return {};
    PersistentData::SetStringMoved(key, std::move(*text));
    return {};
}

bool Save::SavesExist() const {
    const std::vector<std::string_view>& types = SaveTypes();
    return std::all_of(types.begin(), types.end(),
                       [&](std::string_view name) { return IsSaveExist(engine::TypeRegistry::Find(name)); });
}

std::vector<std::string> Save::GetAllKeys() const {
    std::vector<std::string> keys;
    keys.reserve(_saves.size());
    for (const ISave* save : _saves)
        keys.push_back(save->Key());
    return keys;
}

void Save::EnsureLoaded(ISave& save) {
    if (save.RawData() == nullptr) LoadRecord(save);
}

void Save::LoadRecord(ISave& save) {
    try {
        engine::InstancePtr data(nullptr, &KeepNothing);
        if (PersistentData::HasKey(save.Key())) {
            std::string text = PersistentData::GetString(save.Key());
            engine::Result<engine::InstancePtr> read = PersistentData::Deserialize(text, save.SaveType());
            if (read) {
                data = std::move(*read);
            } else {
                KeepUnreadable(save, text, read.error().message);
            }
        }
        save.OnLoaded(std::move(data));
        // Its text may differ from the stored one (defaults for an absent key, a newer form): written at the next
        // SaveAll.
        if (!save.IsOnDemand()) _unwritten.insert(&save);
    } catch (const std::exception& e) {
        engine::Log::Error("Save: the record '" + save.Key() + "' (" + save.SaveType().name() +
                           ") could not be made: " + e.what());
    } catch (...) {
        engine::Log::Error("Save: the record '" + save.Key() + "' (" + save.SaveType().name() +
                           ") could not be made: an unknown error");
    }
}

void Save::KeepUnreadable(const ISave& save, const std::string& text, const std::string& cause) {
    // Written even while saving is disabled: it overwrites no record, and it is the only copy of that progress once
    // the record is saved from its defaults.
    const std::string first = save.Key() + std::string(UnreadableSuffix);
    std::string slot;
    for (int i = 1; i <= MaxUnreadableBackups; ++i) {
        slot = i == 1 ? first : first + "_" + std::to_string(i);
        if (!PersistentData::HasKey(slot)) break;
        // Reset runs at every startup: the same text kept before was reported then.
        if (PersistentData::GetString(slot) == text) return;
    }
    PersistentData::SetString(slot, text);
    engine::Log::Error("Save: the text under '" + save.Key() + "' cannot be read as " + save.SaveType().name() + " (" +
                       cause + "); it is kept under '" + slot + "' and the record starts from its defaults");
}

void Save::AddPlayTime(IPlayTimeRecord& record) {
    const double now = engine::Time::realtimeSinceStartup();
    // The mark is truncated too, so the additions sum to the whole seconds up to the last save: the fraction left
    // over now is counted by a later save, never twice.
    const double elapsed = std::trunc(now - _lastSaveSeconds);
    const int seconds = engine::Saturating::Narrow<int>(std::max(0.0, elapsed));
    if (seconds > 0) record.AddPlayTime(seconds);
    _lastSaveSeconds = std::trunc(now);
}

}  // namespace vexa

#include "game/core/save/StoredObjectTable.h"

namespace vexa {

void StoredObjectTable::Set(const std::string& uid, const ObjectData& data) {
    _objects.insert_or_assign(uid, data);
    _entries.erase(uid);
    _wholeValid = false;
}

void StoredObjectTable::WriteStored(engine::JsonWriter& out) const {
    if (!_wholeValid) {
        _whole.clear();
        _whole.push_back('{');
        bool first = true;
        // The kept texts are a subset of the objects in the same key order, so one walk pairs them without lookups.
        auto entry = _entries.begin();
        for (const auto& [uid, data] : _objects) {
            if (entry == _entries.end() || entry->first != uid) {
                engine::JsonWriter one;
                engine::WriteContext ctx(one, engine::JsonForm::Stored);
                one.Key(uid);
                engine::ValueTraits<ObjectData>::Write(data, ctx);
                entry = _entries.emplace_hint(entry, uid, one.Take());
            }
            if (!first) _whole.push_back(',');
            first = false;
            _whole += entry->second;
            ++entry;
        }
        _whole.push_back('}');
        _wholeValid = true;
    }
    out.Raw(_whole);
}

}  // namespace vexa

// A save record's data object kept across frames. Reset, ResetSave and SwitchData destroy the objects the store
// handed out; a RecordRef to one of them then reads the object the store now holds for T. An object the store does
// not hold (a copy, a test's own record) is read as given and stays its owner's to keep alive.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/save/Save.h"

namespace vexa {

template <class T>
class RecordRef {
public:
    RecordRef() = default;
    RecordRef(std::nullptr_t) {}
    RecordRef(T* data) : _data(data), _fromStore(Save::IsLiveData(data)), _generation(Save::DataGeneration()) {}
    RecordRef(T& data) : RecordRef(&data) {}

    // Null when never set, or when the store no longer has a record for T.
    T* Get() const {
        if (_fromStore && _generation != Save::DataGeneration()) {
            // Instance first: it may make a new store, which moves the generation on.
            Save& store = Save::Instance();
            _data = store.GetData<T>();
            _generation = Save::DataGeneration();
        }
        return _data;
    }
    explicit operator bool() const { return Get() != nullptr; }

private:
    mutable T* _data = nullptr;
    bool _fromStore = false;
    mutable std::uint64_t _generation = 0;
};

}  // namespace vexa

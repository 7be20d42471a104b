// One row of the save store's record table: the preference key, the record class (by its registered name) and the
// cloud copy's lists the record is in. The game owns the table and hands it to the store when the program starts.
#pragma once

#include <cstdint>
#include <string_view>

namespace vexa {

// The cloud copy's two lists need not hold the same records, so each record says which it is in.
enum class CloudLists : std::uint8_t {
    None = 0,
    // Save::SaveTypes: the classes the copy consists of, which Save::SavesExist checks.
    SaveTypes = 1,
    // Save::SaveKeys: class to key, what the upload sends each record under.
    SaveKeys = 2,
    Both = SaveTypes | SaveKeys,
};

constexpr bool HasCloudList(CloudLists lists, CloudLists list) {
    return (static_cast<std::uint8_t>(lists) & static_cast<std::uint8_t>(list)) != 0;
}

struct SaveTableEntry {
    std::string_view key;
    std::string_view type;
    CloudLists cloud = CloudLists::None;
    // True only for a class whose every change goes through its own methods, each of which calls Save::MarkChanged
    // (its fields private, none handed out to be changed in place): a flush then serialises it only when marked.
    // Every other record is serialised at each flush and its text compared with the stored one.
    bool marksChanges = false;
};

}  // namespace vexa

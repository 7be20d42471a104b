// Where a reader or writer is inside a document ("bases[2].level"): kept as cheap segments, put into words on error.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonPath {
public:
    JsonPath() { segments_.reserve(16); }

    // The name must outlive the segment (field names and document keys do).
    void PushMember(std::string_view name) { segments_.push_back({name, {}, 0, false}); }
    // For keys made on the spot (an int key's text).
    void PushOwnedMember(std::string name) { segments_.push_back({{}, std::move(name), 0, false}); }
    void PushIndex(std::size_t index) { segments_.push_back({{}, {}, index, true}); }
    void Pop() { segments_.pop_back(); }

    bool empty() const { return segments_.empty(); }
    std::string ToString() const;

private:
    struct Segment {
        std::string_view name;
        std::string owned;
        std::size_t index;
        bool isIndex;
    };
    std::vector<Segment> segments_;
};

}  // namespace engine

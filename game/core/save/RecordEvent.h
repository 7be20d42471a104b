// An event carried by a save record (`VexaBaseSave::OnMinionsUpdated`): never stored, equal in every record, moved
// with its record (handlers follow the data when a list of records grows), and not copied (a copy starts without
// handlers, as a record read anew from its text does).
#pragma once

#include <memory>

#include "engine/core/Event.h"

namespace vexa {

template <class... Args>
class RecordEvent {
public:
    RecordEvent() = default;
    RecordEvent(const RecordEvent&) {}
    RecordEvent& operator=(const RecordEvent&) { return *this; }
    RecordEvent(RecordEvent&&) noexcept = default;
    RecordEvent& operator=(RecordEvent&&) noexcept = default;
    ~RecordEvent() = default;

    // Made on first use, so records without subscribers (and moved-from ones) carry none.
    engine::Event<Args...>& Get() {
        if (!event_) event_ = std::make_unique<engine::Event<Args...>>();
        return *event_;
    }

    bool operator==(const RecordEvent&) const { return true; }

private:
    std::unique_ptr<engine::Event<Args...>> event_;
};

}  // namespace vexa

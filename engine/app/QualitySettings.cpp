/*
 * Keeps the level names, the current index and the sync interval in one static that the accessors
 * share. The index stays between 0 and the level count minus one, which holds because the list of
 * names starts with two entries and an empty replacement is turned away.
 */
#include "engine/app/QualitySettings.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine {
namespace {

struct QualityState {
    std::vector<std::string> names{"Low", "High"};
    int current = 1;
    int vSyncCount = 1;
};

QualityState& State() {
    static QualityState s;
    return s;
}

const engine::ProcessReset reset{[] { QualitySettings::ResetForTests(); }};

}  // namespace

const std::vector<std::string>& QualitySettings::names() {
    return State().names;
}

int QualitySettings::count() {
    return static_cast<int>(State().names.size());
}

int QualitySettings::GetQualityLevel() {
    return State().current;
}

void QualitySettings::SetQualityLevel(int index) {
    State().current = std::clamp(index, 0, count() - 1);
}

int QualitySettings::vSyncCount() {
    return State().vSyncCount;
}

void QualitySettings::SetVSyncCount(int count) {
    State().vSyncCount = std::clamp(count, 0, 4);
}

void QualitySettings::SetLevels(std::vector<std::string> levelNames) {
    if (levelNames.empty()) {
        Log::Warning("QualitySettings::SetLevels needs at least one level; the levels stay as they are.");
        return;
    }
    QualityState& s = State();
    s.names = std::move(levelNames);
    // Runs after the names are replaced, since count() reads the new list: index 3 with two new
    // levels becomes 1.
    s.current = std::clamp(s.current, 0, count() - 1);
}

void QualitySettings::ResetForTests() {
    State() = QualityState{};
}

}  // namespace engine

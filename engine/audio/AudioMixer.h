// A mixer: a tree of groups under "Master", parameters exposed by name onto group volumes and low-passes, and
// snapshots that set several parameters at once. As content it lists its groups (by name, each under a named
// parent or the master), its exposed parameters and its snapshots.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioTypes.h"
#include "engine/core/DataAsset.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {

class AudioMixerGroup;
class AudioMixerSnapshot;

class AudioMixer : public DataAsset {
public:
    AudioMixer();
    ~AudioMixer() override;

    AudioMixerGroup& master() const { return *groups_.front(); }
    // A new group under `parent` (the master when null or from another mixer).
    AudioMixerGroup& AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
    // The first group of that name, in creation order; null when none.
    AudioMixerGroup* FindGroup(const std::string& name) const;

    // Names `parameter` for a group's volume (dB) or cutoff (Hz); false when the name is taken or the group is not
    // this mixer's.
    bool ExposeParameter(const std::string& parameter, AudioMixerGroup& group, AudioMixerParameterKind kind);
    // False, and nothing changes, for a name never exposed.
    bool SetFloat(const std::string& parameter, float value);
    bool GetFloat(const std::string& parameter, float& value) const;

    AudioMixerSnapshot& AddSnapshot(std::string name, std::map<std::string, float> values);
    AudioMixerSnapshot* FindSnapshot(const std::string& name) const;

    struct GroupEntry {
        std::string name;
        std::string parent;  // empty: the master
        static void Reflect(TypeBuilder<GroupEntry>& t);
    };
    struct ParameterEntry {
        std::string name;
        std::string group;
        AudioMixerParameterKind kind = AudioMixerParameterKind::Volume;
        static void Reflect(TypeBuilder<ParameterEntry>& t);
    };
    struct SnapshotValue {
        std::string parameter;
        float value = 0.0f;
        static void Reflect(TypeBuilder<SnapshotValue>& t);
    };
    struct SnapshotEntry {
        std::string name;
        std::vector<SnapshotValue> values;
        static void Reflect(TypeBuilder<SnapshotEntry>& t);
    };

    // Builds the groups, parameters and snapshots read from content; an entry naming an unknown group is skipped
    // with an error.
    void OnLoaded() override;
    static void Reflect(TypeBuilder<AudioMixer>& t);

private:
    struct Exposed {
        AudioMixerGroup* group;
        AudioMixerParameterKind kind;
    };
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, Exposed> exposed_;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots_;
    std::vector<GroupEntry> groupEntries_;
    std::vector<ParameterEntry> parameterEntries_;
    std::vector<SnapshotEntry> snapshotEntries_;
};

}  // namespace engine

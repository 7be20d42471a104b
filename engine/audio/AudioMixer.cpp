/*
 * Builds a tree of groups under one Master, publishes chosen group settings under parameter names,
 * and stores snapshots as named sets of values. The mixer owns groups and snapshots through
 * unique_ptr, so references handed out stay valid as more are added. SetFloat and GetFloat go
 * through the exposed table to the group itself, so the group holds the value and the table only
 * says where it lives. Content arrives as plain entry lists, which OnLoaded replays through the
 * same Add and Expose calls that code uses.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/core/Log.h"
#include "engine/reflect/EnumRegistrar.h"
#include "engine/reflect/TypeRegistrar.h"

namespace engine {

AudioMixer::AudioMixer() {
    // Master is created first and is the one group built here without a parent; AddGroup gives
    // every later one a parent.
    groups_.push_back(std::make_unique<AudioMixerGroup>(*this, nullptr));
    groups_.back()->SetName("Master");
}

// Defined here, where both element headers are included, because unique_ptr needs the complete
// type to delete it.
AudioMixer::~AudioMixer() = default;

AudioMixerGroup& AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
    // A parent from another mixer is replaced by Master, so the tree does not cross mixers and no
    // group points at a parent owned elsewhere.
    if (parent == nullptr || &parent->audioMixer() != this) parent = &master();
    groups_.push_back(std::make_unique<AudioMixerGroup>(*this, parent));
    groups_.back()->SetName(std::move(name));
    return *groups_.back();
}

// Names are not checked for duplicates when groups are added; the earliest group with the name is
// the one found.
AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
    for (const auto& g : groups_) {
        if (g->name() == name) return g.get();
    }
    return nullptr;
}

bool AudioMixer::ExposeParameter(const std::string& parameter, AudioMixerGroup& group, AudioMixerParameterKind kind) {
    if (&group.audioMixer() != this) return false;
    // emplace does not overwrite, so the first exposure of a name stands and a second returns
    // false. The table stores a plain pointer, which the ownership check above ties to a group of
    // this mixer.
    return exposed_.emplace(parameter, Exposed{&group, kind}).second;
}

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    const auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    // Anything but Volume is taken as the cutoff, here and in GetFloat. A new parameter kind needs
    // its own branch in both.
    if (it->second.kind == AudioMixerParameterKind::Volume) {
        it->second.group->SetVolumeDb(value);
    } else {
        it->second.group->SetCutoffHz(value);
    }
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
    const auto it = exposed_.find(parameter);
    // On an unknown name the caller's value is left untouched, so a default put there beforehand
    // survives.
    if (it == exposed_.end()) return false;
    value = it->second.kind == AudioMixerParameterKind::Volume ? it->second.group->volumeDb()
                                                               : it->second.group->cutoffHz();
    return true;
}

AudioMixerSnapshot& AudioMixer::AddSnapshot(std::string name, std::map<std::string, float> values) {
    snapshots_.push_back(std::make_unique<AudioMixerSnapshot>(*this, std::move(values)));
    snapshots_.back()->SetName(std::move(name));
    return *snapshots_.back();
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(const std::string& name) const {
    for (const auto& s : snapshots_) {
        if (s->name() == name) return s.get();
    }
    return nullptr;
}

void AudioMixer::OnLoaded() {
    // Groups are added in list order and a parent is looked up among those already added, so it
    // must be listed before its children. If "Steps" names parent "Effects" but comes first, it is
    // logged and put under Master even though "Effects" follows.
    for (const GroupEntry& g : groupEntries_) {
        AudioMixerGroup* parent = g.parent.empty() ? &master() : FindGroup(g.parent);
        if (parent == nullptr) {
            Log::Error(path() + ": group " + g.name + " names an unknown parent " + g.parent + "; it sits under Master",
                       this);
            parent = &master();
        }
        AddGroup(g.name, parent);
    }
    // Must follow the groups, since parameters find theirs by name. An empty group name means
    // Master.
    for (const ParameterEntry& p : parameterEntries_) {
        AudioMixerGroup* group = p.group.empty() ? &master() : FindGroup(p.group);
        // The null test comes first so that the dereference is not reached for an unknown group.
        if (group == nullptr || !ExposeParameter(p.name, *group, p.kind)) {
            Log::Error(path() + ": parameter " + p.name + " names an unknown group or is exposed twice; skipped", this);
        }
    }
    for (const SnapshotEntry& s : snapshotEntries_) {
        std::map<std::string, float> values;
        // Assignment lets the last value win when a snapshot lists a parameter twice, unlike
        // exposing, where the first wins. Parameter names are not checked against the exposed ones
        // here.
        for (const SnapshotValue& v : s.values)
            values[v.parameter] = v.value;
        AddSnapshot(s.name, std::move(values));
    }
}

void AudioMixer::GroupEntry::Reflect(TypeBuilder<GroupEntry>& t) {
    t.Field("name", &GroupEntry::name).Field("parent", &GroupEntry::parent);
}

void AudioMixer::ParameterEntry::Reflect(TypeBuilder<ParameterEntry>& t) {
    t.Field("name", &ParameterEntry::name).Field("group", &ParameterEntry::group).Field("kind", &ParameterEntry::kind);
}

void AudioMixer::SnapshotValue::Reflect(TypeBuilder<SnapshotValue>& t) {
    t.Field("parameter", &SnapshotValue::parameter).Field("value", &SnapshotValue::value);
}

void AudioMixer::SnapshotEntry::Reflect(TypeBuilder<SnapshotEntry>& t) {
    t.Field("name", &SnapshotEntry::name).Field("values", &SnapshotEntry::values);
}

void AudioMixer::Reflect(TypeBuilder<AudioMixer>& t) {
    t.Field("groups", &AudioMixer::groupEntries_)
        .Field("exposedParameters", &AudioMixer::parameterEntries_)
        .Field("snapshots", &AudioMixer::snapshotEntries_);
}

namespace {
// These strings are the spellings content uses for a parameter's kind, so renaming one breaks
// existing mixer assets.
const EnumRegistrar<AudioMixerParameterKind> kindRegistrar("AudioMixerParameterKind",
                                                           {{"Volume", AudioMixerParameterKind::Volume},
                                                            {"Cutoff", AudioMixerParameterKind::Cutoff}});
const TypeRegistrar<AudioMixer::GroupEntry> groupRegistrar("AudioMixer.GroupEntry");
const TypeRegistrar<AudioMixer::ParameterEntry> parameterRegistrar("AudioMixer.ParameterEntry");
const TypeRegistrar<AudioMixer::SnapshotValue> valueRegistrar("AudioMixer.SnapshotValue");
const TypeRegistrar<AudioMixer::SnapshotEntry> snapshotRegistrar("AudioMixer.SnapshotEntry");
const TypeRegistrar<AudioMixer> registrar("AudioMixer");
}  // namespace

}  // namespace engine

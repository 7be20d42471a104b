#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"

namespace engine {

AudioMixer::AudioMixer() {
    groups_.push_back(std::make_unique<AudioMixerGroup>(*this, nullptr));
    groups_.back()->SetName("Master");
}

AudioMixer::~AudioMixer() = default;

AudioMixerGroup& AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
    if (parent == nullptr || &parent->audioMixer() != this) parent = &master();
    groups_.push_back(std::make_unique<AudioMixerGroup>(*this, parent));
    groups_.back()->SetName(std::move(name));
    return *groups_.back();
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
    for (const auto& g : groups_) {
        if (g->name() == name) return g.get();
    }
    return nullptr;
}

bool AudioMixer::ExposeParameter(const std::string& parameter, AudioMixerGroup& group, AudioMixerParameterKind kind) {
    if (&group.audioMixer() != this) return false;
    return exposed_.emplace(parameter, Exposed{&group, kind}).second;
}

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    const auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    if (it->second.kind == AudioMixerParameterKind::Volume) {
        it->second.group->SetVolumeDb(value);
    } else {
        it->second.group->SetCutoffHz(value);
    }
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
    const auto it = exposed_.find(parameter);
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

}  // namespace engine

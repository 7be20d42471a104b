// `CloudSaveSettings`: the two remote values of the cloud copy, fixed when made: whether the settings screen offers
// the cloud block, and the seconds between automatic uploads.
#pragma once

namespace vexa {

class CloudSaveSettings {
public:
    CloudSaveSettings(bool isEnabled, int saveInterval)
        : _isEnabled(isEnabled), _saveInterval(static_cast<float>(saveInterval)) {}

    bool IsCloudSaveEnabled() const { return _isEnabled; }
    float CloudSaveUploadInterval() const { return _saveInterval; }

    bool operator==(const CloudSaveSettings&) const = default;

private:
    bool _isEnabled;
    float _saveInterval;
};

}  // namespace vexa

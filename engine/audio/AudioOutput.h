// The audio output: OpenAL Soft's loopback device, rendered by the engine a fixed count of samples per frame of
// unscaled time. The count of samples rendered is the audio clock, so scheduling is exact to the sample and tests can
// read what came out.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class AudioSource;

class AudioOutput {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;  // interleaved stereo floats

    // The audio clock: samples rendered since start-up, and the same in seconds.
    static std::int64_t samplesRendered();
    static double dspTime();

    // Renders `frames` samples now, starting and ending scheduled sources on their exact sample. The frame's audio
    // step calls it with what unscaled time asks for; tests call it directly.
    static void Render(int frames);

    // Whatever was rendered while capturing, appended (interleaved stereo).
    static void SetCapturing(bool capturing);
    static const std::vector<float>& captured();
    static void ClearCaptured();

    // Stops every source and rewinds it; the device itself stays, as a restart with the same configuration would.
    static void RestartOutput();

    // Closes the device in order (sources, clip buffers, effects, context, device); what plays stops. The next use
    // opens a new one. The process closes it this way at exit too, however the run ended.
    static void Close();
    // Whether a device is open now (it opens on first use).
    static bool deviceOpen();

    // Whether the device opened; without it sources keep their state and the clock still runs, but nothing sounds.
    static bool available();

    // Bumped whenever the device is replaced, so OpenAL names made on an older one are known to be stale.
    static std::uint32_t deviceGeneration();

    // The frame's audio step: renders what the unscaled time since start-up asks for beyond what it rendered.
    static void Step();

    static void ResetForTests();

private:
    friend class AudioSource;
    friend class AudioClip;
    // Opens the device on first use; false (warned once) when it cannot.
    static bool EnsureDevice();
    static void Register(AudioSource& source);
    static void Unregister(AudioSource& source);
    // Stops the sources that play `buffer`, so a clip going away can free it.
    static void DetachBuffer(unsigned buffer);
    // A clip buffer made on the current device, freed with it unless its clip frees it first.
    static void NoteBuffer(unsigned buffer);
    // The reverb slot 3D sources send to while the listener is in a zone; 0 when none.
    static unsigned effectSlot();
};

}  // namespace engine

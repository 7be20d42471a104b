#include "audio/Modules/Playback/AirAbsorptionFilterHolder.h"

#include "engine/audio/AudioLowPassFilter.h"

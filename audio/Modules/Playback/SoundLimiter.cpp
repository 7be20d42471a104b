#include "audio/Modules/Playback/SoundLimiter.h"

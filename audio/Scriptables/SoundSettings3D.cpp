/*
 * Registers the settings that shape a sound in 3D with reflection, so that one asset can serve
 * many effects. Values are bound as they are, with no range check or ordering of the distances.
 */
#include "audio/Scriptables/SoundSettings3D.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void SoundSettings3D::Reflect(engine::TypeBuilder<SoundSettings3D>& t) {
    // The custom curves and the flags that go with them are separate fields: a curve can be
    // authored while its flag is still false, which is the default for both.
    t.Field("dopplerLevel", &SoundSettings3D::dopplerLevel)
        .Field("spread", &SoundSettings3D::spread)
        .Field("blend", &SoundSettings3D::blend)
        .Field("minDistance", &SoundSettings3D::minDistance)
        .Field("maxDistance", &SoundSettings3D::maxDistance)
        .Field("reverbZoneMix", &SoundSettings3D::reverbZoneMix)
        .Field("rolloffMode", &SoundSettings3D::rolloffMode)
        .Field("useCustomVolumeCurves", &SoundSettings3D::useCustomVolumeCurves)
        .Field("useCustomBlendCurves", &SoundSettings3D::useCustomBlendCurves)
        .Field("volumeCurve", &SoundSettings3D::volumeCurve)
        .Field("blendCurve", &SoundSettings3D::blendCurve)
        .Field("EnableAirAbsorption", &SoundSettings3D::EnableAirAbsorption)
        .Field("AirAbsorptionMinCutoff", &SoundSettings3D::AirAbsorptionMinCutoff)
        .Field("AirAbsorptionMaxCutoff", &SoundSettings3D::AirAbsorptionMaxCutoff)
        .Field("MaxAirAbsorptionDistance", &SoundSettings3D::MaxAirAbsorptionDistance);
}

namespace {
const engine::TypeRegistrar<SoundSettings3D> registrar("SoundSettings3D");
}  // namespace

}  // namespace vexa

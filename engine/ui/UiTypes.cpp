// Registers the interface enums and records so content can set them by name.
#include "engine/ui/UiTypes.h"

#include "engine/reflect/EnumRegistrar.h"
#include "engine/reflect/TypeRegistrar.h"

namespace engine {

// Only the four sides are exposed, because horizontal() and vertical() are sums worked out on each
// call: left 4 and right 6 give 10 with nothing stored. Changing a quoted name changes what
// content must write.
void RectOffset::Reflect(TypeBuilder<RectOffset>& t) {
    t.Field("left", &RectOffset::left).Field("right", &RectOffset::right);
    t.Field("top", &RectOffset::top).Field("bottom", &RectOffset::bottom);
}

namespace {

// Nothing refers to these registrars by name. Their constructors run when the program's static
// objects are initialised, so they have to stay at namespace scope.
const TypeRegistrar<RectOffset> rectOffset("RectOffset");

// Each pair ties a text name to an enumerator. The text is independent of the C++ identifier, and
// the compiler does not compare the list with the enum, so a new enumerator needs its own pair
// here.
const EnumRegistrar<RenderMode> renderMode("RenderMode", {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                                          {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                                          {"WorldSpace", RenderMode::WorldSpace}});
// The values run row by row from the top, three to a row, so a value is row * 3 + column:
// MiddleRight is 1 * 3 + 2 = 5 and LowerCenter is 2 * 3 + 1 = 7.
const EnumRegistrar<TextAnchor> textAnchor("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                          {"UpperCenter", TextAnchor::UpperCenter},
                                                          {"UpperRight", TextAnchor::UpperRight},
                                                          {"MiddleLeft", TextAnchor::MiddleLeft},
                                                          {"MiddleCenter", TextAnchor::MiddleCenter},
                                                          {"MiddleRight", TextAnchor::MiddleRight},
                                                          {"LowerLeft", TextAnchor::LowerLeft},
                                                          {"LowerCenter", TextAnchor::LowerCenter},
                                                          {"LowerRight", TextAnchor::LowerRight}});
const EnumRegistrar<ImageType> imageType("ImageType", {{"Simple", ImageType::Simple},
                                                       {"Sliced", ImageType::Sliced},
                                                       {"Tiled", ImageType::Tiled},
                                                       {"Filled", ImageType::Filled}});
// Horizontal and Vertical are also names under GridAxis; the enum name in the first argument tells
// the two lists apart.
const EnumRegistrar<FillMethod> fillMethod("FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                                          {"Vertical", FillMethod::Vertical},
                                                          {"Radial90", FillMethod::Radial90},
                                                          {"Radial180", FillMethod::Radial180},
                                                          {"Radial360", FillMethod::Radial360}});
const EnumRegistrar<ScaleMode> scaleMode("ScaleMode", {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                                                       {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
const EnumRegistrar<ScreenMatchMode> screenMatchMode("ScreenMatchMode",
                                                     {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                                                      {"Expand", ScreenMatchMode::Expand},
                                                      {"Shrink", ScreenMatchMode::Shrink}});
// Opposite directions sit next to each other in the enum, so value / 2 gives the axis and value %
// 2 the reversal: TopToBottom is 3, hence vertical and reversed. Reordering the pairs here changes
// no value, since each names its enumerator.
const EnumRegistrar<SliderDirection> sliderDirection("SliderDirection",
                                                     {{"LeftToRight", SliderDirection::LeftToRight},
                                                      {"RightToLeft", SliderDirection::RightToLeft},
                                                      {"BottomToTop", SliderDirection::BottomToTop},
                                                      {"TopToBottom", SliderDirection::TopToBottom}});
const EnumRegistrar<MovementType> movementType("MovementType", {{"Unrestricted", MovementType::Unrestricted},
                                                                {"Elastic", MovementType::Elastic},
                                                                {"Clamped", MovementType::Clamped}});
const EnumRegistrar<FitMode> fitMode("FitMode", {{"Unconstrained", FitMode::Unconstrained},
                                                 {"MinSize", FitMode::MinSize},
                                                 {"PreferredSize", FitMode::PreferredSize}});
// Shares corner names with TextAnchor but not their numbers: LowerLeft is 2 here and 6 there, so a
// raw number must not be carried from one enum to the other. Here the right side adds 1 and the
// lower side adds 2, which makes LowerRight 3.
const EnumRegistrar<GridCorner> gridCorner("GridCorner", {{"UpperLeft", GridCorner::UpperLeft},
                                                          {"UpperRight", GridCorner::UpperRight},
                                                          {"LowerLeft", GridCorner::LowerLeft},
                                                          {"LowerRight", GridCorner::LowerRight}});
// RectAxis has the same names and values but is a separate scoped enum, so passing between the two
// takes an explicit cast.
const EnumRegistrar<GridAxis> gridAxis("GridAxis",
                                       {{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}});
// The column constraint comes before the row one, as 1 and 2, with Flexible as the zero value that
// a value-initialised GridConstraint holds.
const EnumRegistrar<GridConstraint> gridConstraint("GridConstraint",
                                                   {{"Flexible", GridConstraint::Flexible},
                                                    {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                                    {"FixedRowCount", GridConstraint::FixedRowCount}});

}  // namespace
}  // namespace engine

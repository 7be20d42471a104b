// The framework's second set of shared operations: countdown texts, timestamps, JSON escaping and reading, enum
// values, seeded MT19937 draws, weighted choice, ring points, Bézier points, camera visibility, a repeating timer,
// and short texts for big integers.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <gmpxx.h>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/json/FullJson.h"
#include "engine/json/TolerantJson.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/utils/Clipboard.h"
#include "framework/utils/Random.h"

namespace engine {
class Camera;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine

namespace vexa {

class Utils {
public:
    // Runs its callbacks each time the accumulated time passes the interval (at most once per Run; the remainder
    // carries over).
    class Timer {
    public:
        Timer() = default;
        Timer(float duration, std::function<void()> callback);
        Timer(const Timer&) = delete;
        Timer& operator=(const Timer&) = delete;

        void Run(float delta);
        float Progress() const { return time / interval; }
        void Reset() { time = 0.0f; }
        void ForceActivation();

        float interval = 0.0f;  // seconds between firings
        engine::Event<> call;
        float time = 0.0f;  // accumulated since the last firing
    };

    // ---- Time and texts ----

    // "1d 2h", "2h 5s", "45s": the non-zero days, hours, minutes and (when showSeconds) seconds, at most maxValues
    // of them, each the number and its letter ("D", "H", "M", "S" when capitalized). Fractions of a second are
    // ignored; a negative span gives the empty text.
    static std::string TimespanToString(std::chrono::duration<double> span, bool showSeconds = false, int maxValues = 2,
                                        bool capitalized = true);
    // Whole seconds since 1970-01-01 00:00 UTC on the injected wall clock.
    static std::int64_t GetTimestamp();
    // The same as 32 bits; std::overflow_error once the time no longer fits (2038). Prefer GetTimestamp.
    static std::int32_t GetTimestampInt();
    // (value - a) / (b - a) in single precision, clamped to 0..1; 0 when a equals b.
    static float InverseLerpLong(std::int64_t a, std::int64_t b, std::int64_t value);

    // JSON string escapes, without surrounding quotes. The UTF-8 form reads encoded lone surrogates as such and
    // writes each invalid byte as the replacement character.
    static std::string EscapeString(std::string_view text);
    static std::u16string EscapeString(std::u16string_view text);
    // Whether the UTF-16 unit at `i` needs an escape (false outside the text).
    static bool NeedEscape(std::u16string_view text, size_t i);
    // Percent-encoding for one part of a web address (a path segment or a query value): every byte but the unreserved
    // letters, digits and -._~ is written as %XX, so the text can add no part of its own to the address.
    static std::string EscapeUrlComponent(std::string_view text);

    // Developer aid: the value's full JSON form (escaped when asked) on the clipboard.
    template <class T>
    static void ToJson(const T& value, bool escaped) {
        engine::Result<std::string> text = engine::FullJson::Write(value);
        if (!text) {
            engine::Log::Warning("ToJson: " + text.error().message);
            return;
        }
        Clipboard::SetText(escaped ? EscapeString(*text) : *text);
    }

    // Outside text (comments, trailing commas, enums by name or digits) read into a T; any failure gives T's
    // default. Type markers in the text are never honoured, so the text cannot choose what gets built.
    template <class T>
    static T JsonTo(std::string_view text) {
        engine::Result<T> value = TryJsonTo<T>(text);
        return value ? std::move(*value) : engine::ValueTraits<T>::Default();
    }
    // The same, with the failure kept for callers that must warn.
    template <class T>
    static engine::Result<T> TryJsonTo(std::string_view text) {
        return engine::TolerantJson::Read<T>(text);
    }

    // The registered values of E ordered as unsigned numbers (so -1 comes after all others), each value once,
    // without those in `except`. An unregistered enum gives none.
    template <class E>
    static std::vector<E> GetEnumValues(std::span<const E> except = {}) {
        static_assert(std::is_enum_v<E>, "GetEnumValues lists enum values");
        using Unsigned = std::make_unsigned_t<std::underlying_type_t<E>>;
        std::vector<E> values;
        const engine::EnumInfo* info = engine::TypeRegistry::FindEnum<E>();
        if (info == nullptr) return values;
        for (const engine::EnumInfo::Member& m : info->members()) {
            const E value = static_cast<E>(m.value);
            if (std::find(except.begin(), except.end(), value) != except.end()) continue;
            if (std::find(values.begin(), values.end(), value) != values.end()) continue;
            values.push_back(value);
        }
        std::stable_sort(values.begin(), values.end(), [](E a, E b) {
            return static_cast<Unsigned>(static_cast<std::underlying_type_t<E>>(a)) <
                   static_cast<Unsigned>(static_cast<std::underlying_type_t<E>>(b));
        });
        return values;
    }
    template <class E>
    static std::vector<E> GetEnumValues(std::initializer_list<E> except) {
        return GetEnumValues<E>(std::span<const E>(except.begin(), except.size()));
    }

    // ---- Big integers ----

    // The suffix for n groups of three digits: " ", "K", "M", "B", "T" for 1 to 5, then two lowercase letters (6 is
    // "aa", 31 "az", 32 "ba", up to 681 "zz"). Outside 1..681 there is none: the empty text.
    static std::string Notation(int groups);
    // Three significant digits, truncated, and the suffix of the number's group count: 1234 is "1.23K", 123456
    // "123K". The minus sign takes a digit's place (-1234 is "-1.2K"). Numbers too long for "zz" are written out
    // in full, so every text reads back.
    static std::string ToNiceString(const mpz_class& value);
    // Reads what ToNiceString writes: a plain integer, or a decimal number followed by one suffix ("1.5K" is 1500),
    // truncated toward zero. The empty text is 0; anything else (no digits, an unknown suffix, text after it) is an
    // error that names the text.
    static engine::Result<mpz_class> ConvertToBigInt(std::string_view text);
    // big × trunc(precision × value) / precision, truncated toward zero; the product is formed in single precision
    // and saturates at the 64-bit limits. 0 when value or precision is 0.
    static mpz_class MultiplyByFloat(const mpz_class& big, float value, int precision = 1000);
    // big / maximum with precisionInZeroes decimals kept (truncated): 1 out of 3 is 0.333. 1 when the precision is
    // below 2 or the maximum is 0; the kept ratio saturates at the 64-bit limits.
    static float Percent(const mpz_class& big, const mpz_class& maximum, int precisionInZeroes = 3);

    // ---- Random values ----

    static bool CoinFlip();
    // False only when the device reports the network as not reachable.
    static bool HasConnection();
    // min + (31 random bits) rem (max - min + 1): min to max, both included; min when max is below it.
    static int RandomRange(std::mt19937& generator, int min, int max);
    // 32 random bits × 2^-32, in [0, 1): never 1, even where single precision would round up to it.
    static float RandomExclusive(std::mt19937& generator);
    // A direction from the unit circle times a radius drawn from minRadius to maxRadius (uniform in the radius,
    // not in the area).
    static engine::Vector2 RandomPointInAnnulus(float minRadius, float maxRadius);
    // The same point on the ground plane: (x, 0, y).
    static engine::Vector3 RandomPointInAnnulusVector3(float minRadius, float maxRadius);

    // One outcome drawn with probability proportional to its weight; a weight of 0 (or below) is never drawn.
    // Lists of different sizes log an error and use the shorter length. Empty lists give T's default, all-zero
    // weights the last outcome.
    template <class T>
    static T WeightedRandom(const std::vector<float>& weights, const std::vector<T>& outcomes) {
        if (weights.size() != outcomes.size())
            engine::Log::Error("WeightedRandom() : weights and outcomes are different sizes.");
        const size_t count = std::min(weights.size(), outcomes.size());
        if (count == 0) return T{};
        auto weightAt = [&](size_t i) { return weights[i] > 0.0f ? weights[i] : 0.0f; };
        float total = 0.0f;
        for (size_t i = 0; i < count; ++i)
            total += weightAt(i);
        const float r = Random::Range(0.0f, total);
        float sum = 0.0f;
        size_t first = count, last = count;
        for (size_t i = 0; i < count; ++i) {
            const float w = weightAt(i);
            if (w <= 0.0f) continue;
            if (first == count) first = i;
            last = i;
            const float next = sum + w;
            if (r > sum && r <= next) return outcomes[i];
            sum = next;
        }
        // A draw of exactly 0 belongs to the first drawable outcome, one past the rounded sum to the last.
        if (first == count) return outcomes[count - 1];
        return outcomes[r <= 0.0f ? first : last];
    }

    // An index drawn with probability proportional to its weight (weights below 1 are never drawn); 0 when the
    // weights sum to 0.
    static int WeightedRandomIndex(std::span<const int> weights);

    // ---- Geometry and camera ----

    // The cubic Bézier point of p0..p3 at t (not clamped).
    static engine::Vector3 GetCubicCoordinates(float t, const engine::Vector3& p0, const engine::Vector3& p1,
                                               const engine::Vector3& p2, const engine::Vector3& p3);
    // The quadratic Bézier point at t.
    static engine::Vector3 GetQuadraticCoordinates(float t, const engine::Vector3& start, const engine::Vector3& middle,
                                                   const engine::Vector3& end);
    // In front of the camera, and its viewport x and y within -margin..1+margin.
    static bool IsPointVisibleByCamera(const engine::Vector3& point, const engine::Camera& camera, float margin = 0.0f);
    // At least one corner lands on the screen (no depth test).
    static bool VisibleByCamera(std::span<const engine::Vector3> corners, const engine::Camera& camera);
    // Fits a 3D model into an interface rectangle: `scaleNode` takes the uniform scale at which the model's box fills
    // `relativeScale` of the rectangle on its tighter axis, and `object` moves so that the box's centre sits on its
    // origin. The box, out in `bounds`, joins the world boxes of the model's active mesh renderers (or the local
    // boxes of its meshes) and those of its skinned renderers. A model without any, or one whose box is flat on the
    // rectangle's plane, gives its box and leaves both nodes as they were.
    static void FitObjectToRect(engine::Transform& object, const engine::SceneObject& model,
                                const engine::RectTransform& rect, engine::Transform& scaleNode, engine::Bounds& bounds,
                                bool positionToBoundsCenter = true, float relativeScale = 0.6f,
                                bool worldSpaceMeshBounds = true);
};

}  // namespace vexa

// The framework's small stateless operations on values, collections, texts and scene objects: picks and shuffles,
// range maps, vector and colour edits, number texts, text splits, hierarchy helpers, grids, ranges, developer keys.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <gmpxx.h>

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/utils/Array2D.h"

namespace engine {
class Collider;
class RectTransform;
}  // namespace engine
#include "framework/utils/Random.h"
#include "framework/utils/Utils.h"

namespace engine {
class Camera;
}

namespace vexa {

// A list with a count and indexed access (std::vector, std::array, std::span, ...).
template <class L>
concept IndexedList = requires(const L& list) {
    list.size();
    list[0];
};

template <class L>
using ListElement = std::remove_cvref_t<decltype(std::declval<const L&>()[0])>;

class Extensions {
public:
    // Produces start, start + 1, ..., end (end included). MoveNext/Current as an enumerator, or use it in a
    // range-for. Counting is done in 64 bits so that a range ending at the largest int still ends.
    class IntEnumerator {
    public:
        IntEnumerator(int start, int end) : _current(static_cast<std::int64_t>(start) - 1), _end(end) {}
        int Current() const { return static_cast<int>(_current); }
        bool MoveNext() {
            if (_current > _end) return false;
            ++_current;
            return _current <= _end;
        }

        class iterator {
        public:
            using value_type = int;
            using difference_type = std::ptrdiff_t;
            iterator() = default;
            explicit iterator(std::int64_t value) : value_(value) {}
            int operator*() const { return static_cast<int>(value_); }
            iterator& operator++() {
                ++value_;
                return *this;
            }
            iterator operator++(int) {
                iterator old = *this;
                ++value_;
                return old;
            }
            bool operator==(const iterator&) const = default;

        private:
            std::int64_t value_ = 0;
        };
        // Iterates what is left to produce.
        iterator begin() const { return iterator(std::min(_current + 1, static_cast<std::int64_t>(_end) + 1)); }
        iterator end() const { return iterator(static_cast<std::int64_t>(_end) + 1); }

    private:
        std::int64_t _current;
        std::int32_t _end;
    };

    // ---- Random picks (the game's Random unless a seeded generator is passed) ----

    // A float from range.x to range.y, both included.
    static float Randomize(const engine::Vector2& range);
    // An integer from range.x to range.y, both included.
    static int PickRandom(const engine::Vector2Int& range);

    // The element at a random index; an empty list gives the default value and draws nothing. A non-zero seed
    // re-seeds the game's Random first, which changes every later draw.
    template <IndexedList L>
    static ListElement<L> PickRandom(const L& list, int seed = 0) {
        if (std::size(list) == 0) return ListElement<L>{};
        if (seed != 0) Random::InitState(seed);
        return list[static_cast<size_t>(Random::RangeInt64(0, static_cast<std::int64_t>(std::size(list))))];
    }

    // A copy of the elements in a random order (a fresh random 128-bit key per element, sorted); each call
    // gives a new order and the source is not changed.
    template <std::ranges::input_range S>
    static std::vector<std::ranges::range_value_t<S>> Shuffle(const S& sequence) {
        using E = std::ranges::range_value_t<S>;
        std::vector<std::pair<ShuffleKey, E>> keyed;
        for (const auto& element : sequence)
            keyed.emplace_back(NextShuffleKey(), element);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<E> out;
        out.reserve(keyed.size());
        for (auto& [key, element] : keyed)
            out.push_back(std::move(element));
        return out;
    }

    // The element at Utils::RandomRange(generator, 0, count - 1); an empty sequence gives the default value and
    // draws nothing.
    template <std::ranges::forward_range S>
    static std::ranges::range_value_t<S> RandomSeeded(const S& sequence, std::mt19937& generator) {
        const auto count = std::ranges::distance(sequence);
        if (count <= 0) return std::ranges::range_value_t<S>{};
        const int index = Utils::RandomRange(generator, 0, static_cast<int>(count) - 1);
        return *std::ranges::next(std::ranges::begin(sequence), index);
    }

    // Fisher-Yates from the back, drawing with Utils::RandomExclusive: the same generator state always gives
    // the same order. Shuffles in place and returns the list.
    template <class L>
    static L& ShuffleSeeded(L& list, std::mt19937& generator) {
        using std::swap;
        auto n = std::size(list);
        while (n > 0) {
            const float r = Utils::RandomExclusive(generator);
            const auto k = static_cast<decltype(n)>(r * static_cast<float>(n));
            --n;
            // r is below 1, but single precision can still round r * n up to n for a large list.
            swap(list[std::min(k, n)], list[n]);
        }
        return list;
    }

    // ---- Index picks and collection tests ----

    // The element at the index clamped to 0..count-1; an empty list gives the default value.
    template <IndexedList L>
    static ListElement<L> PickClamped(const L& list, int index) {
        const auto count = static_cast<std::int64_t>(std::size(list));
        if (count == 0) return ListElement<L>{};
        const std::int64_t clamped = std::clamp<std::int64_t>(index, 0, count - 1);
        return list[static_cast<size_t>(clamped)];
    }

    // The element at the index modulo the count (a negative index wraps from the end); an empty list gives the
    // default value.
    template <IndexedList L>
    static ListElement<L> PickModded(const L& list, int index) {
        const auto count = static_cast<std::int64_t>(std::size(list));
        if (count == 0) return ListElement<L>{};
        const std::int64_t wrapped = ((index % count) + count) % count;
        return list[static_cast<size_t>(wrapped)];
    }

    // True when the collection is absent or has no element.
    template <class C>
    static bool IsNullOrEmpty(const C* collection) {
        return collection == nullptr || std::ranges::empty(*collection);
    }
    template <class C>
    static bool IsNullOrEmpty(const C& collection) {
        return std::ranges::empty(collection);
    }

    // The stored value; a missing key first gets the value type's default (the map grows).
    template <class Map, class Key>
    static typename Map::mapped_type& GetOrDefault(Map& map, const Key& key) {
        auto it = map.find(key);
        if (it == map.end()) it = map.emplace(key, typename Map::mapped_type{}).first;
        return it->second;
    }

    // Index of the point nearest to `point` (squared distance); ties go to the highest index; -1 when empty.
    template <std::ranges::input_range S>
    static int FindClosest(const S& points, const engine::Vector3& point) {
        std::vector<engine::Vector3> all(std::ranges::begin(points), std::ranges::end(points));
        int best = -1;
        float bestDistance = std::numeric_limits<float>::max();
        for (int i = static_cast<int>(all.size()) - 1; i >= 0; --i) {
            const engine::Vector3 d = all[static_cast<size_t>(i)] - point;
            const float distance = glm::dot(d, d);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = i;
            }
        }
        return best;
    }

    // ---- Numbers ----

    // Linear re-map of value from from1..to1 onto from2..to2, not clamped.
    static float Map(float value, float from1, float to1, float from2, float to2);
    // 0..1 onto from..to, not clamped.
    static float Map01(float value, float from, float to);
    // Map, clamped into the interval spanned by from2 and to2 (in either order).
    static float MapClamped(float value, float from1, float to1, float from2, float to2);
    static bool Approx(float a, float b);
    // True when |dot(a, b)| >= 1 - precision.
    static bool Approx(const engine::Quaternion& a, const engine::Quaternion& b, float precision);
    static bool InRange(const engine::Vector3& v, const engine::Vector3& t, float range);
    static bool InRange(const engine::Vector3& v, const engine::Vector3& t, float range, float& sqrDistance);
    // The non-negative remainder in 0..max-1 (-1 wraps to max-1); 0 when max is not positive.
    static int Wrap(int value, int max);
    // "999", "1.3K", "1000K", "1M": thousands above 999, millions above 999999, the plain number below 1000.
    static std::string KiloFormat(int num, std::string_view format = "0.####");
    // The pattern "### ###": one space before the last three digits (" 950", "1234 567", " " for 0).
    static std::string FormatWithSpaces(int num);
    // Little-endian two's complement bytes (the top bit of the last byte is the sign); no bytes give 0.
    static mpz_class ToBigInt(std::span<const std::uint8_t> bytes);

    // ---- Vectors and colours (new values; the input is not changed) ----

    static engine::Vector2 SetX(const engine::Vector2& v, float x) { return {x, v.y}; }
    static engine::Vector2 SetY(const engine::Vector2& v, float y) { return {v.x, y}; }
    static engine::Vector2 AddX(const engine::Vector2& v, float x) { return {v.x + x, v.y}; }
    static engine::Vector2 AddY(const engine::Vector2& v, float y) { return {v.x, v.y + y}; }
    static engine::Vector3 Set(const engine::Vector3&, float x, float y, float z) { return {x, y, z}; }
    static engine::Vector3 SetX(const engine::Vector3& v, float x) { return {x, v.y, v.z}; }
    static engine::Vector3 SetY(const engine::Vector3& v, float y) { return {v.x, y, v.z}; }
    static engine::Vector3 SetZ(const engine::Vector3& v, float z) { return {v.x, v.y, z}; }
    static engine::Vector3 Add(const engine::Vector3& v, float x, float y, float z) {
        return {v.x + x, v.y + y, v.z + z};
    }
    static engine::Vector3 AddX(const engine::Vector3& v, float x) { return {v.x + x, v.y, v.z}; }
    static engine::Vector3 AddY(const engine::Vector3& v, float y) { return {v.x, v.y + y, v.z}; }
    static engine::Vector3 AddZ(const engine::Vector3& v, float z) { return {v.x, v.y, v.z + z}; }
    // Counter-clockwise by `degrees`.
    static engine::Vector2 RotateBy(const engine::Vector2& v, float degrees);
    static engine::Color SetA(const engine::Color& c, float a) { return {c.r, c.g, c.b, a}; }
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "yellow"); other texts give clear black.
    static engine::Color ToColor(std::string_view html);
    // The text inside a rich-text colour tag: "<color=" + code + ">" + text + "</color>".
    static std::string AddColor(std::string_view text, std::string_view code);
    static engine::Vector4 ToVector4(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }
    // r, g and b raised to the power 2.2; alpha unchanged.
    static engine::Color LinearToGamma(const engine::Color& c);

    // ---- Texts ----

    // Splits at every separator (empty parts kept) and parses each part as a decimal int (surrounding white space
    // and a sign allowed). A part that is not such an int fails the whole call: std::invalid_argument naming it.
    static std::vector<int> SplitToInt(std::string_view text, char separator = ',');
    // The same, with the failure as a result for callers that read outside text.
    static engine::Result<std::vector<int>> TrySplitToInt(std::string_view text, char separator = ',');
    // "playerStatType" -> "Player Stat Type"; runs of capitals stay together ("AIPower").
    static std::string SplitPascalCase(std::string_view input, char separator = ' ');
    static void CopyToClipboard(std::string_view text);

    // ---- Scene objects ----

    // The first descendant with that name: a direct child (or a slash-separated path) first, then each child's
    // subtree in order. Null when none.
    static engine::Transform* FindDeepChild(const engine::Transform& parent, std::string_view name);
    static void SetLocalZ(engine::Transform& node, float z);
    // Divides each local-scale axis by the world scale on it (when above 0), so the world scale becomes 1.
    static void ToLossyOneScale(engine::Transform& node);
    // Direct children active by their own flag.
    static int ActiveChildCount(const engine::Transform& node);
    // Destroys every direct child, last first; deferred, so they stay until the frame ends.
    static void DestroyChildren(engine::Transform& node);
    // The object itself, a component's object, or null.
    static engine::SceneObject* GetSceneObject(engine::Object* object);
    // The node as an interface rectangle when it is one; null for a plain node or none.
    static engine::RectTransform* ToRect(engine::Transform* node);
    // The layer of the object and every descendant, depth first.
    static void SetLayerRecursively(engine::SceneObject& object, int layer);
    template <class T>
    static T* GetOrAddComponent(engine::SceneObject& object) {
        if (T* existing = object.GetComponent<T>()) return existing;
        return object.AddComponent<T>();
    }
    // Bit (layer AND 31) of the mask.
    static bool Contains(const engine::LayerMask& mask, int layer) { return mask.Contains(layer); }

    // How many of a rectangle's four world corners land on the screen (no depth test).
    static int CountCornersVisibleFrom(const std::array<engine::Vector3, 4>& worldCorners,
                                       const engine::Camera& camera);
    static bool IsFullyVisibleFrom(const std::array<engine::Vector3, 4>& worldCorners, const engine::Camera& camera);
    static bool IsVisibleFrom(const std::array<engine::Vector3, 4>& worldCorners, const engine::Camera& camera);

    // The closest point to `point` on a mesh's local bounds box placed, rotated and scaled with its holder's node.
    static engine::Vector3 GetClosestPointOnRotatedMeshBounds(const engine::Transform& holder,
                                                              const engine::Bounds& meshBounds,
                                                              const engine::Vector3& point);
    // The first box grown to enclose every other; no boxes give zero bounds.
    static engine::Bounds GetTotalBounds(std::span<const engine::Bounds> boxes);
    // Sphere, capsule and character-controller radius, half a box's diagonal, in local units (no scale); any other
    // kind, or none, warns "Unsupported collider type." and gives -1.
    static float GetRadius(const engine::Collider* collider);

    // ---- Grids ----

    // Rows of the second index from the top, each row along the first index.
    template <class T>
    static std::vector<T> TwoToOneDim(const Array2D<T>& grid) {
        std::vector<T> flat;
        flat.reserve(static_cast<size_t>(grid.width()) * static_cast<size_t>(grid.height()));
        for (int j = grid.height() - 1; j >= 0; --j) {
            for (int i = 0; i < grid.width(); ++i)
                flat.push_back(grid(i, j));
        }
        return flat;
    }

    // The inverse of TwoToOneDim: flat element k goes to [k mod width, height - 1 - k div width]. Elements beyond
    // width x height are left out.
    template <class T>
    static Array2D<T> OneToTwoDim(std::span<const T> flat, int width, int height) {
        Array2D<T> grid(width, height);
        const size_t cells = static_cast<size_t>(grid.width()) * static_cast<size_t>(grid.height());
        for (size_t k = 0; k < std::min(flat.size(), cells); ++k) {
            const int w = grid.width();
            grid(static_cast<int>(k % static_cast<size_t>(w)),
                 grid.height() - 1 - static_cast<int>(k / static_cast<size_t>(w))) = flat[k];
        }
        return grid;
    }
    template <class T>
    static Array2D<T> OneToTwoDim(const std::vector<T>& flat, int width, int height) {
        return OneToTwoDim(std::span<const T>(flat), width, height);
    }

    // In place: each row of the first index reversed.
    template <class T>
    static void ReverseRows(Array2D<T>& grid) {
        using std::swap;
        for (int j = 0; j < grid.height(); ++j) {
            for (int a = 0, b = grid.width() - 1; a < b; ++a, --b)
                swap(grid(a, j), grid(b, j));
        }
    }

    // In place: each column of the second index reversed.
    template <class T>
    static void ReverseColumns(Array2D<T>& grid) {
        using std::swap;
        for (int i = 0; i < grid.width(); ++i) {
            for (int a = 0, b = grid.height() - 1; a < b; ++a, --b)
                swap(grid(i, a), grid(i, b));
        }
    }

    // A copy with result[i, j] = grid[i, n - 1 - j].
    template <class T>
    static Array2D<T> ReversedColumnsCopy(const Array2D<T>& grid) {
        Array2D<T> out(grid.width(), grid.height());
        for (int i = 0; i < grid.width(); ++i) {
            for (int j = 0; j < grid.height(); ++j)
                out(i, j) = grid(i, grid.height() - 1 - j);
        }
        return out;
    }

    // ---- Integer ranges ----

    static IntEnumerator GetEnumerator(int start, int end) { return IntEnumerator(start, end); }
    // 0 to count-1; nothing for a count below 1.
    static IntEnumerator GetEnumerator(int count) {
        return count > 0 ? IntEnumerator(0, count - 1) : IntEnumerator(0, -1);
    }

    // ---- Developer keys ----

    static bool Hold(std::string_view key);
    // The frame the key went down, unless left shift is held (ignoreShift skips that test).
    static bool Down(std::string_view key, bool ignoreShift = false);

private:
    using ShuffleKey = std::pair<std::uint64_t, std::uint64_t>;
    static ShuffleKey NextShuffleKey();
};

}  // namespace vexa

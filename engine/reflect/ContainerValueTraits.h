// Value traits of lists, maps and optional values. An empty list or map is not a default: the stored form writes it.
// Reading replaces a collection (or adds to it when the options say so); a null element reads as a new element.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/reflect/MapKeyTraits.h"
#include "engine/reflect/ValueTraits.h"

namespace engine {

// List traits pass every element through ValueTraits<E>, so a list of lists or of optionals needs
// nothing of its own here.
template <class E, class A>
struct ValueTraits<std::vector<E, A>> : ValueTraitsBase<std::vector<E, A>> {
    using List = std::vector<E, A>;
    static constexpr ValueKind kind = ValueKind::List;

    static bool IsDefault(const List&) { return false; }
    static void Write(const List& list, WriteContext& ctx) {
        ctx.out().BeginArray();
        std::size_t i = 0;
        for (const E& element : list) {
            // The scope must stay a named local: it has to outlive the element's Write, and a
            // discarded temporary would end before it.
            auto scope = ctx.Index(i++);
            ValueTraits<E>::Write(element, ctx);
        }
        ctx.out().EndArray();
    }
    static void Read(List& list, const nlohmann::json& in, ReadContext& ctx) {
        // The kind is checked before the clear, so input of the wrong kind leaves the list as it
        // was.
        if (!in.is_array()) {
            ctx.Fail("expected a list");
            return;
        }
        if (ctx.replacesCollections()) list.clear();
        // Counts what is already there, for when the options add: 3 elements kept and 2 coming in
        // reserve 5.
        list.reserve(list.size() + in.size());
        std::size_t i = 0;
        for (const auto& item : in) {
            auto scope = ctx.Index(i++);
            // Each element starts from the type default, and a null still takes its place, so [1,
            // null, 3] adds three elements.
            E element = ValueTraits<E>::Default();
            if (!item.is_null()) ValueTraits<E>::Read(element, item, ctx);
            list.push_back(std::move(element));
        }
    }
    // False means the tokens could not be used; elements taken before that point stay in the list.
    // Nothing is reserved, since the count isn't known until the array ends.
    static bool ReadTokens(List& list, JsonTokens::Token first, JsonTokens& in, ReadContext& ctx) {
        if (first != JsonTokens::Token::begin_array) return false;
        if (ctx.replacesCollections()) list.clear();
        std::size_t i = 0;
        JsonTokens::Token token{};
        // NextElement hands over the element's first token, which ReadValueTokens then treats as
        // already taken. The flag is true for the first element only.
        for (auto step = in.NextElement(true, token); step != JsonTokens::Step::End;
             step = in.NextElement(false, token)) {
            if (step == JsonTokens::Step::Error) return false;
            auto scope = ctx.Index(i++);
            E element = ValueTraits<E>::Default();
            if (token != JsonTokens::Token::literal_null && !detail::ReadValueTokens(element, token, in, ctx))
                return false;
            list.push_back(std::move(element));
        }
        return true;
    }
    // The two lists must be distinct, since clearing dst would empty src as well. Elements go
    // through their own traits' Copy rather than plain assignment.
    static void Copy(List& dst, const List& src) {
        dst.clear();
        dst.reserve(src.size());
        for (const E& element : src) {
            E copy = ValueTraits<E>::Default();
            ValueTraits<E>::Copy(copy, element);
            dst.push_back(std::move(copy));
        }
    }
    static void Remap(List& list, const ReferenceMap& map) {
        // A std::vector<bool> yields proxies that can't bind to E&, and a bool holds no reference
        // to remap.
        if constexpr (!std::is_same_v<E, bool>) {
            for (E& element : list)
                ValueTraits<E>::Remap(element, map);
        }
    }
};

namespace detail {

template <class M>
struct MapTraitsImpl : ValueTraitsBase<M> {
    using Key = typename M::key_type;
    using Mapped = typename M::mapped_type;
    static constexpr ValueKind kind = ValueKind::Map;
    // A std::map of strings already iterates in the stored form's (ordinal) order.
    static constexpr bool kOrdinalOrder = std::is_same_v<M, std::map<std::string, Mapped>>;
    // Iteration order means something for an ordered map, so the full form keeps it; hash order means nothing.
    static constexpr bool kKeepsOrder = !std::is_same_v<M, std::unordered_map<Key, Mapped>>;

    static bool IsDefault(const M&) { return false; }
    static void Write(const M& map, WriteContext& ctx) {
        ctx.out().BeginObject();
        // Suppose int keys 2 and 10 become decimal text: the full form of a std::map keeps 2, 10,
        // while the stored form sorts the text and writes "10" before "2". An unordered map is
        // sorted in both forms.
        if (kOrdinalOrder || (kKeepsOrder && !ctx.stored())) {
            std::string text;
            for (const auto& [key, value] : map) {
                // A key that ToText refuses is left out with its value, and the other entries are
                // still written.
                if (MapKeyTraits<Key>::ToText(key, text, ctx)) WriteEntry(text, value, ctx);
            }
        } else {
            // Holds pointers to the map's values to avoid copying them; they stay valid because
            // the map isn't changed while it is written.
            std::vector<std::pair<std::string, const Mapped*>> entries;
            entries.reserve(map.size());
            for (const auto& [key, value] : map) {
                std::string text;
                if (MapKeyTraits<Key>::ToText(key, text, ctx)) entries.emplace_back(std::move(text), &value);
            }
            // The same std::string comparison is what ReadTokens demands of incoming keys, so the
            // two must change together.
            std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& [text, value] : entries)
                WriteEntry(text, *value, ctx);
        }
        ctx.out().EndObject();
    }
    static void Read(M& map, const nlohmann::json& in, ReadContext& ctx) {
        if (!in.is_object()) {
            ctx.Fail("expected an object");
            return;
        }
        if (ctx.replacesCollections()) map.clear();
        for (const auto& [text, item] : in.get_ref<const nlohmann::json::object_t&>()) {
            auto scope = ctx.Member(text);
            Key key{};
            // An unusable key costs just its own entry; the loop goes on with the next one.
            if (!MapKeyTraits<Key>::FromText(text, key, ctx)) continue;
            Mapped value = ValueTraits<Mapped>::Default();
            if (!item.is_null()) ValueTraits<Mapped>::Read(value, item, ctx);
            // When adding to a map, an incoming entry replaces the whole value under an equal key;
            // the old value isn't merged, as the new one started from the default.
            map.insert_or_assign(std::move(key), std::move(value));
        }
    }
    // Keys must come in ordinal order, each once: the document's order, and its last of repeated keys, need it.
    static bool ReadTokens(M& map, JsonTokens::Token first, JsonTokens& in, ReadContext& ctx) {
        if (first != JsonTokens::Token::begin_object) return false;
        if (ctx.replacesCollections()) map.clear();
        std::string text;
        // Lets the first key through without a comparison; otherwise an empty first key would fail
        // against the empty starting text.
        bool named = false;
        for (auto step = in.NextMember(true); step != JsonTokens::Step::End; step = in.NextMember(false)) {
            // Compares the previous key with the next one before TakeKey overwrites it: "a", "b"
            // passes, while "b", "a" and "a", "a" both give up.
            if (step == JsonTokens::Step::Error || (named && !(text < in.key()))) return false;
            in.TakeKey(text);
            named = true;
            auto scope = ctx.Member(text);
            Key key{};
            // Stricter than Read, which skips such an entry: here the whole token read is given
            // up.
            if (!MapKeyTraits<Key>::FromText(text, key, ctx)) return false;
            Mapped value = ValueTraits<Mapped>::Default();
            // Takes the value's first token here, because ReadValueTokens expects it to be
            // consumed already.
            const JsonTokens::Token token = in.Next();
            if (token != JsonTokens::Token::literal_null && !detail::ReadValueTokens(value, token, in, ctx))
                return false;
            // The keys come in order, so a map of strings that was emptied takes each one at its end.
            map.insert_or_assign(map.end(), std::move(key), std::move(value));
        }
        return true;
    }
    // The maps must be distinct, because dst is cleared first. Keys are copied directly and values
    // through their traits; emplace meets no duplicates, since src's keys are unique.
    static void Copy(M& dst, const M& src) {
        dst.clear();
        for (const auto& [key, value] : src) {
            Mapped copy = ValueTraits<Mapped>::Default();
            ValueTraits<Mapped>::Copy(copy, value);
            dst.emplace(key, std::move(copy));
        }
    }
    // Just the values are remapped; keys are const inside a map and stay as they are.
    static void Remap(M& map, const ReferenceMap& references) {
        for (auto& entry : map)
            ValueTraits<Mapped>::Remap(entry.second, references);
    }

private:
    // The scope opens before the key is written and lasts through the value, so nested writes run
    // inside this entry's scope.
    static void WriteEntry(const std::string& text, const Mapped& value, WriteContext& ctx) {
        auto scope = ctx.Member(text);
        ctx.out().Key(text);
        ValueTraits<Mapped>::Write(value, ctx);
    }
};

}  // namespace detail

template <class K, class V>
struct ValueTraits<std::map<K, V>> : detail::MapTraitsImpl<std::map<K, V>> {};

// Matches maps with the default hash, equality and allocator, the same type that kKeepsOrder
// compares against.
template <class K, class V>
struct ValueTraits<std::unordered_map<K, V>> : detail::MapTraitsImpl<std::unordered_map<K, V>> {};

template <class V>
struct ValueTraits<std::optional<V>> : ValueTraitsBase<std::optional<V>> {
    static constexpr ValueKind kind = ValueKind::Optional;
    static std::optional<V> Default() { return std::nullopt; }
    // Only absence is the default: an optional int that holds 0 is not default, although 0 is.
    static bool IsDefault(const std::optional<V>& value) { return !value.has_value(); }
    static void Write(const std::optional<V>& value, WriteContext& ctx) {
        if (value.has_value()) {
            ValueTraits<V>::Write(*value, ctx);
        } else {
            ctx.out().Null();
        }
    }
    static void Read(std::optional<V>& value, const nlohmann::json& in, ReadContext& ctx) {
        // A value already present is kept and read over; an empty optional first gets V's default,
        // so that Read has an object to fill.
        if (!value.has_value()) value.emplace(ValueTraits<V>::Default());
        ValueTraits<V>::Read(*value, in, ctx);
    }
    static void Copy(std::optional<V>& dst, const std::optional<V>& src) {
        if (!src.has_value()) {
            dst.reset();
            return;
        }
        // Discards the old value, so V's Copy starts from the default. This also means that dst
        // and src must be different objects.
        dst.emplace(ValueTraits<V>::Default());
        ValueTraits<V>::Copy(*dst, *src);
    }
    static void Remap(std::optional<V>& value, const ReferenceMap& map) {
        if (value.has_value()) ValueTraits<V>::Remap(*value, map);
    }
};

}  // namespace engine

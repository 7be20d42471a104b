// Records of the JSON form tests: one member of each value kind, constructor values, collections, polymorphic values.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa::test {

enum class Rarity { Common = 0, Rare = 1, Epic = 2 };

// One member of each plain kind, every one at its type default when constructed.
struct PlainSave {
    int _coins = 0;
    std::int64_t _bigNumber = 0;
    std::uint64_t _huge = 0;
    std::uint8_t _small = 0;
    float _ratio = 0.0f;
    double _precise = 0.0;
    bool _flag = false;
    std::string _title;
    Rarity _rarity = Rarity::Common;
    engine::Vector3 _position{0.0f};
    engine::Vector2Int _cell{0};
    engine::Quaternion _rotation{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color _tint;
    engine::LayerMask _mask;
    engine::Bounds _area;
    std::optional<int> _bonus;

    bool operator==(const PlainSave&) const = default;
    static void Reflect(engine::TypeBuilder<PlainSave>& t);
};

// A record whose constructor gives values other than the type defaults.
struct PlayerSave {
    int _breakPower = 1;
    std::string _name = "Hero";
    std::vector<int> _unlocked{7};

    bool operator==(const PlayerSave&) const = default;
    static void Reflect(engine::TypeBuilder<PlayerSave>& t);
};

struct BaseInfo {
    int level = 0;
    std::string id;

    bool operator==(const BaseInfo&) const = default;
    static void Reflect(engine::TypeBuilder<BaseInfo>& t);
};

struct CampSave {
    std::vector<BaseInfo> bases;
    std::vector<std::vector<int>> grid;
    std::map<int, int> levelsByFloor;
    std::map<Rarity, int> countsByRarity;
    std::unordered_map<std::string, float> weights;
    std::map<std::string, nlohmann::json> extra;
    BaseInfo home;
    engine::AnimationCurve falloff;

    bool operator==(const CampSave&) const = default;
    static void Reflect(engine::TypeBuilder<CampSave>& t);
};

struct Reward {
    virtual ~Reward() = default;
    virtual std::string Describe() const = 0;
    int amount = 0;
    static void Reflect(engine::TypeBuilder<Reward>& t);
};

struct CoinReward : Reward {
    std::string Describe() const override { return "coins " + std::to_string(amount) + (doubled ? " x2" : ""); }
    bool doubled = false;
    static void Reflect(engine::TypeBuilder<CoinReward>& t);
};

struct ItemReward : Reward {
    std::string Describe() const override { return "item " + item + " " + std::to_string(amount); }
    std::string item;
    static void Reflect(engine::TypeBuilder<ItemReward>& t);
};

// Registered, polymorphic, but not a Reward: a tag naming it must be refused where a Reward is declared.
struct Unrelated {
    virtual ~Unrelated() = default;
    int x = 0;
    static void Reflect(engine::TypeBuilder<Unrelated>& t);
};

// A polymorphic base that can be made itself: what a reader that ignores type tags builds.
struct Effect {
    virtual ~Effect() = default;
    float strength = 0.0f;
    static void Reflect(engine::TypeBuilder<Effect>& t);
};

struct BurnEffect : Effect {
    int ticks = 0;
    static void Reflect(engine::TypeBuilder<BurnEffect>& t);
};

struct SpellConfig {
    std::unique_ptr<Effect> effect;
    std::vector<std::unique_ptr<Effect>> effects;
    std::unique_ptr<Reward> reward;  // abstract: nothing can be built without a tag
    static void Reflect(engine::TypeBuilder<SpellConfig>& t);
};

// The shape of a downloaded configuration entry; constructor values differ from the type defaults.
struct OfferConfig {
    std::string name = "offer";
    Rarity type = Rarity::Common;
    float price = 0.0f;
    int amount = 1;
    std::vector<int> targets;

    bool operator==(const OfferConfig&) const = default;
    static void Reflect(engine::TypeBuilder<OfferConfig>& t);
};

// The save export: each key's stored text.
struct SaveExport {
    std::map<std::string, std::string> map;

    bool operator==(const SaveExport&) const = default;
    static void Reflect(engine::TypeBuilder<SaveExport>& t);
};

struct QuestSave {
    std::unique_ptr<Reward> reward;
    std::vector<std::unique_ptr<Reward>> extras;
    std::shared_ptr<Reward> shared;

    // Rewards compare by what they describe (their kind and fields), not by address.
    bool operator==(const QuestSave& other) const;
    static void Reflect(engine::TypeBuilder<QuestSave>& t);
};

// Getter-only and getter/setter properties, and an ignored member.
class StatsSave {
public:
    int kills() const { return _kills; }
    void SetKills(int kills) { _kills = kills; }
    int _deaths = 0;
    int _cache = 0;
    int score() const { return _kills * 10 - _deaths; }

    bool operator==(const StatsSave&) const = default;
    static void Reflect(engine::TypeBuilder<StatsSave>& t);

private:
    int _kills = 0;
};

}  // namespace vexa::test

/*
 * Describes the test records to the engine's reflection and registers them under the names used in
 * JSON. The Reflect functions list the members, and the registrars at the bottom run while globals
 * are initialized, before any test starts. QuestSave's comparison is here too, because its members
 * are pointers.
 */
#include "tests/engine/json/JsonTestRecords.h"

#include "engine/reflect/Reflect.h"

namespace vexa::test {

// The order of these calls is the member order of the full form, so moving one changes the
// expected full texts. The stored form sorts its keys and is not affected.
void PlainSave::Reflect(engine::TypeBuilder<PlainSave>& t) {
    t.Field("_coins", &PlainSave::_coins).Field("_bigNumber", &PlainSave::_bigNumber).Field("_huge", &PlainSave::_huge);
    t.Field("_small", &PlainSave::_small).Field("_ratio", &PlainSave::_ratio).Field("_precise", &PlainSave::_precise);
    t.Field("_flag", &PlainSave::_flag).Field("_title", &PlainSave::_title).Field("_rarity", &PlainSave::_rarity);
    t.Field("_position", &PlainSave::_position).Field("_cell", &PlainSave::_cell);
    t.Field("_rotation", &PlainSave::_rotation).Field("_tint", &PlainSave::_tint).Field("_mask", &PlainSave::_mask);
    t.Field("_area", &PlainSave::_area).Field("_bonus", &PlainSave::_bonus);
}

void PlayerSave::Reflect(engine::TypeBuilder<PlayerSave>& t) {
    t.Field("_breakPower", &PlayerSave::_breakPower).Field("_name", &PlayerSave::_name);
    t.Field("_unlocked", &PlayerSave::_unlocked);
}

void BaseInfo::Reflect(engine::TypeBuilder<BaseInfo>& t) {
    // Gives {"level":1,"id":"a"} in the full form, although id sorts first in the stored one.
    t.Field("level", &BaseInfo::level).Field("id", &BaseInfo::id);
}

void CampSave::Reflect(engine::TypeBuilder<CampSave>& t) {
    t.Field("bases", &CampSave::bases).Field("grid", &CampSave::grid);
    t.Field("levelsByFloor", &CampSave::levelsByFloor).Field("countsByRarity", &CampSave::countsByRarity);
    t.Field("weights", &CampSave::weights).Field("extra", &CampSave::extra);
    t.Field("home", &CampSave::home).Field("falloff", &CampSave::falloff);
}

void Reward::Reflect(engine::TypeBuilder<Reward>& t) {
    t.Field("amount", &Reward::amount);
}

void CoinReward::Reflect(engine::TypeBuilder<CoinReward>& t) {
    // The base comes first, so amount precedes doubled: {"amount":2,"doubled":false}.
    t.Base<Reward>().Field("doubled", &CoinReward::doubled);
}

void ItemReward::Reflect(engine::TypeBuilder<ItemReward>& t) {
    t.Base<Reward>().Field("item", &ItemReward::item);
}

void Unrelated::Reflect(engine::TypeBuilder<Unrelated>& t) {
    t.Field("x", &Unrelated::x);
}

void Effect::Reflect(engine::TypeBuilder<Effect>& t) {
    t.Field("strength", &Effect::strength);
}

void BurnEffect::Reflect(engine::TypeBuilder<BurnEffect>& t) {
    t.Base<Effect>().Field("ticks", &BurnEffect::ticks);
}

void SpellConfig::Reflect(engine::TypeBuilder<SpellConfig>& t) {
    // Both members point to a polymorphic base, so the value behind them may be an Effect or a
    // BurnEffect.
    t.Field("effect", &SpellConfig::effect).Field("effects", &SpellConfig::effects);
    t.Field("reward", &SpellConfig::reward);
}

void OfferConfig::Reflect(engine::TypeBuilder<OfferConfig>& t) {
    t.Field("name", &OfferConfig::name).Field("type", &OfferConfig::type).Field("price", &OfferConfig::price);
    t.Field("amount", &OfferConfig::amount).Field("targets", &OfferConfig::targets);
}

void SaveExport::Reflect(engine::TypeBuilder<SaveExport>& t) {
    t.Field("map", &SaveExport::map);
}

void QuestSave::Reflect(engine::TypeBuilder<QuestSave>& t) {
    t.Field("reward", &QuestSave::reward).Field("extras", &QuestSave::extras).Field("shared", &QuestSave::shared);
}

void StatsSave::Reflect(engine::TypeBuilder<StatsSave>& t) {
    // _kills is private, so it is read and written through the getter and setter; the key is the
    // name given here.
    t.Property("kills", &StatsSave::kills, &StatsSave::SetKills);
    t.Field("_deaths", &StatsSave::_deaths);
    // Kept out of both texts, yet the defaulted operator== still compares it. A record with a
    // nonzero _cache would not equal its own copy read back from JSON.
    t.Field("_cache", &StatsSave::_cache, engine::FieldFlag::Ignored);
    // No setter is given, so score is written but can't be restored from the text.
    t.Property("score", &StatsSave::score);
}

namespace {

// Two nulls are equal, and a null never equals a reward.
bool SameReward(const Reward* a, const Reward* b) {
    if (a == nullptr || b == nullptr) return a == b;
    // typeid looks at the object behind the pointer, not the declared Reward type. The fields are
    // compared through Describe alone, for example "coins 5 x2", so a new field of a reward has to
    // appear in that text to count.
    return typeid(*a) == typeid(*b) && a->Describe() == b->Describe();
}

// Map keys use these names, while a plain member is written as its number: Epic is "Epic" as a key
// and 2 as a value.
const engine::EnumRegistrar<Rarity> rarity("Rarity", {{"Common", Rarity::Common},
                                                      {"Rare", Rarity::Rare},
                                                      {"Epic", Rarity::Epic}});
const engine::TypeRegistrar<PlainSave> plainSave("PlainSave");
const engine::TypeRegistrar<PlayerSave> playerSave("PlayerSave");
const engine::TypeRegistrar<BaseInfo> baseInfo("BaseInfo");
const engine::TypeRegistrar<CampSave> campSave("CampSave");
const engine::TypeRegistrar<Reward> reward("Reward");
// For the rewards this name is also the $type tag in the texts, so renaming it makes existing
// tagged texts name an unknown type.
const engine::TypeRegistrar<CoinReward> coinReward("CoinReward");
const engine::TypeRegistrar<ItemReward> itemReward("ItemReward");
const engine::TypeRegistrar<Unrelated> unrelated("Unrelated");
const engine::TypeRegistrar<Effect> effect("Effect");
const engine::TypeRegistrar<BurnEffect> burnEffect("BurnEffect");
const engine::TypeRegistrar<SpellConfig> spellConfig("SpellConfig");
const engine::TypeRegistrar<OfferConfig> offerConfig("OfferConfig");
const engine::TypeRegistrar<SaveExport> saveExport("SaveExport");
const engine::TypeRegistrar<QuestSave> questSave("QuestSave");
const engine::TypeRegistrar<StatsSave> statsSave("StatsSave");

}  // namespace

bool QuestSave::operator==(const QuestSave& other) const {
    if (!SameReward(reward.get(), other.reward.get()) || !SameReward(shared.get(), other.shared.get())) return false;
    // Checked before the loop, which indexes both lists with the same i.
    if (extras.size() != other.extras.size()) return false;
    // Compared position by position, so the same rewards in another order are not equal.
    for (std::size_t i = 0; i < extras.size(); ++i)
        if (!SameReward(extras[i].get(), other.extras[i].get())) return false;
    return true;
}

}  // namespace vexa::test

/*
 * Adds a value type to the reflection system from outside the engine and checks that both JSON
 * writers and the reader use it. The ValueTraits specialisation turns Cents into text and back,
 * and Wallet holds Cents directly, in a list and in a map. Once Wallet is registered, the engine
 * reaches the specialisation through its fields, without special code for the containers.
 */
#include "engine/reflect/ValueTraits.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>

#include "engine/json/FullJson.h"
#include "engine/json/JsonReader.h"
#include "engine/json/StoredJson.h"
#include "engine/reflect/Reflect.h"

namespace vexa::test {

// A value kind of another module: hundredths kept as an integer, written as decimal text ("1.50").
struct Cents {
    std::int64_t hundredths = 0;
    bool operator==(const Cents&) const = default;
};

}  // namespace vexa::test

template <>
struct engine::ValueTraits<vexa::test::Cents> : engine::ValueTraitsBase<vexa::test::Cents> {
    static void Write(const vexa::test::Cents& c, WriteContext& ctx) {
        // Splits the amount at the decimal point and pads a one-digit rest: 150 gives 1 and 50, so
        // "1.50", while 5 gives 0 and 5, so "0.05".
        const std::int64_t whole = c.hundredths / 100, part = c.hundredths % 100;
        ctx.out().String(std::to_string(whole) + (part < 10 ? ".0" : ".") + std::to_string(part));
    }
    static void Read(vexa::test::Cents& c, const nlohmann::json& in, ReadContext& ctx) {
        // A value that is not a string gives a null text and so no dot, which leads to the same
        // failure as malformed text.
        const std::string* text = in.is_string() ? &in.get_ref<const std::string&>() : nullptr;
        const auto dot = text != nullptr ? text->find('.') : std::string::npos;
        std::int64_t whole = 0, part = 0;
        // The order matters: the dot test comes first, so a null text is never dereferenced.
        // Exactly two characters must follow the dot: "1.5" has its dot at 1 and size 3, and 1 + 3
        // is not 3.
        if (dot == std::string::npos || dot + 3 != text->size() ||
            std::from_chars(text->data(), text->data() + dot, whole).ec != std::errc() ||
            std::from_chars(text->data() + dot + 1, text->data() + text->size(), part).ec != std::errc()) {
            ctx.Fail("expected an amount such as \"1.50\"");
            return;
        }
        // Assigned after all the checks, so a failed read leaves the target as it was.
        c.hundredths = whole * 100 + part;
    }
};

namespace vexa::test {
namespace {

struct Wallet {
    Cents balance;
    std::vector<Cents> history;
    std::map<std::string, Cents> owed;
    static void Reflect(engine::TypeBuilder<Wallet>& t) {
        t.Field("balance", &Wallet::balance).Field("history", &Wallet::history).Field("owed", &Wallet::owed);
    }
};

// Registers Wallet during static initialisation, before the tests run.
const engine::TypeRegistrar<Wallet> wallet("Wallet");

TEST(ValueTraitsTest, AModuleAddsAValueKindBySpecialisingTheTraits) {
    Wallet w;
    w.history = {{150}, {5}};
    w.owed["ann"] = {1200};
    // The balance is still at its default, so the stored form leaves it out, while the full form
    // writes "0.00".
    EXPECT_EQ(engine::StoredJson::Write(w).value(), R"({"history":["1.50","0.05"],"owed":{"ann":"12.00"}})");
    EXPECT_EQ(engine::FullJson::Write(w).value(),
              R"({"balance":"0.00","history":["1.50","0.05"],"owed":{"ann":"12.00"}})");
    auto read = engine::JsonReader::Read<Wallet>(R"({"balance":"3.25","history":["1.50"]})");
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read->balance, Cents{325});
    EXPECT_EQ(read->history, std::vector<Cents>{{150}});
    auto bad = engine::JsonReader::Read<Wallet>(R"({"owed":{"bo":"1.5"}})");
    ASSERT_FALSE(bad);
    // The traits supply just the text after the colon. The path in front, with field and map key,
    // is added by the reader.
    EXPECT_EQ(bad.error().message, "owed.bo: expected an amount such as \"1.50\"");
}

TEST(ValueTraitsTest, FieldsReportTheirKind) {
    const engine::TypeInfo& type = *engine::TypeRegistry::Find<Wallet>();
    // Cents has the kind Custom although its traits declare none. The containers report their own
    // kind, not that of their elements.
    EXPECT_EQ(type.FindField("balance")->kind(), engine::ValueKind::Custom);
    EXPECT_EQ(type.FindField("history")->kind(), engine::ValueKind::List);
    EXPECT_EQ(type.FindField("owed")->kind(), engine::ValueKind::Map);
}

}  // namespace
}  // namespace vexa::test

/*
 * Checks how the math types are written to JSON and read back. One table drives the writing tests:
 * each row wraps a value in a function that writes it in a requested form, so that different value
 * types fit in the same table. The stored form sorts components by name and the full form keeps
 * their natural order. Separate tests cover reading with absent or null components and the
 * quaternion's default.
 */
#include "engine/reflect/MathValueTraits.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/json/JsonFormWriter.h"
#include "engine/json/JsonReader.h"

namespace engine {
namespace {

struct MathCase {
    const char* name;
    std::function<Result<std::string>(JsonForm)> write;
    const char* stored;
    const char* full;
    friend void PrintTo(const MathCase& c, std::ostream* out) { *out << c.name; }
};

template <class T>
std::function<Result<std::string>(JsonForm)> Writes(T value) {
    // The value is captured by copy because the function is called long after the argument of
    // Writes is gone.
    return [value](JsonForm form) { return JsonFormWriter::Write(value, form); };
}

class MathValueTraitsTest : public ::testing::TestWithParam<MathCase> {};

TEST_P(MathValueTraitsTest, WritesComponentsInNameOrderOnlyInTheStoredForm) {
    EXPECT_EQ(GetParam().write(JsonForm::Stored).value(), GetParam().stored);
    EXPECT_EQ(GetParam().write(JsonForm::Full).value(), GetParam().full);
}

// Vector4 shows the difference best: w comes first when sorted by name and last in the full form.
// LayerMask is a bare number, 0x101 = 256 + 1 = 257, so both forms agree.
INSTANTIATE_TEST_SUITE_P(
    MathValueTraitsTest, MathValueTraitsTest,
    ::testing::Values(
        MathCase{"Vector2", Writes(Vector2(1.0f, -0.5f)), R"({"x":1.0,"y":-0.5})", R"({"x":1.0,"y":-0.5})"},
        MathCase{"Vector4", Writes(Vector4(1.0f, 2.0f, 3.0f, 4.0f)), R"({"w":4.0,"x":1.0,"y":2.0,"z":3.0})",
                 R"({"x":1.0,"y":2.0,"z":3.0,"w":4.0})"},
        MathCase{"Vector3Int", Writes(Vector3Int(1, -2, 3)), R"({"x":1,"y":-2,"z":3})", R"({"x":1,"y":-2,"z":3})"},
        MathCase{"Color", Writes(Color{0.1f, 0.2f, 0.3f, 1.0f}), R"({"a":1.0,"b":0.3,"g":0.2,"r":0.1})",
                 R"({"r":0.1,"g":0.2,"b":0.3,"a":1.0})"},
        MathCase{"Rect", Writes(Rect{0.5f, 0.0f, 2.0f, 1.0f}), R"({"height":1.0,"width":2.0,"x":0.5,"y":0.0})",
                 R"({"x":0.5,"y":0.0,"width":2.0,"height":1.0})"},
        MathCase{"LayerMask", Writes(LayerMask{0x101}), "257", "257"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MathValueTraitsTest, AbsentComponentsAreZeroAndNullsKeepTheValue) {
    auto v = JsonReader::Read<Vector3>(R"({"z":2})");
    ASSERT_TRUE(v) << v.error().message;
    EXPECT_EQ(*v, Vector3(0.0f, 0.0f, 2.0f));
    Vector3 kept(5.0f, 6.0f, 7.0f);
    // Reading onto (5, 6, 7) sets x to 1, keeps y at 6 because of the null, and resets the absent
    // z to 0.
    ASSERT_TRUE(JsonReader::ReadInto(kept, R"({"x":1,"y":null})"));
    EXPECT_EQ(kept, Vector3(1.0f, 6.0f, 0.0f));
}

// The constructor takes w first, so the JSON with w 1 and y 0.5 equals Quaternion(1, 0, 0.5, 0).
// The identity (1, 0, 0, 0) must not count as default, or a writer that leaves out defaults would
// lose it.
TEST(MathValueTraitsTest, QuaternionDefaultIsAllZerosNotTheIdentity) {
    EXPECT_TRUE(ValueTraits<Quaternion>::IsDefault(Quaternion(0.0f, 0.0f, 0.0f, 0.0f)));
    EXPECT_FALSE(ValueTraits<Quaternion>::IsDefault(Quaternion(1.0f, 0.0f, 0.0f, 0.0f)));
    auto q = JsonReader::Read<Quaternion>(R"({"w":1,"y":0.5})");
    ASSERT_TRUE(q) << q.error().message;
    EXPECT_EQ(*q, Quaternion(1.0f, 0.0f, 0.5f, 0.0f));
}

}  // namespace
}  // namespace engine

// Helpers of the save record suites: the stored and full texts of a record, and reading one back, failing the test
// with the layer's message when a write or read fails.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/json/FullJson.h"
#include "engine/json/JsonReader.h"
#include "engine/json/StoredJson.h"

namespace vexa::test {

template <class T>
std::string Stored(const T& record) {
    auto text = engine::StoredJson::Write(record);
    EXPECT_TRUE(text) << text.error().message;
    return text ? *text : std::string();
}

template <class T>
std::string Full(const T& record) {
    auto text = engine::FullJson::Write(record);
    EXPECT_TRUE(text) << text.error().message;
    return text ? *text : std::string();
}

template <class T>
T Read(std::string_view text) {
    auto record = engine::JsonReader::Read<T>(text);
    EXPECT_TRUE(record) << record.error().message;
    return record ? std::move(*record) : T{};
}

// The stored form is written exactly as `expected` and reads back as an equal record. The expected text is checked to
// be its own sorted compact dump, so a hand-written text cannot list its members out of order.
template <class T>
void ExpectStoredForm(const T& record, std::string_view expected) {
    EXPECT_EQ(nlohmann::json::parse(expected).dump(), expected);
    EXPECT_EQ(Stored(record), expected);
    EXPECT_TRUE(Read<T>(expected) == record) << "reading back " << expected;
}

// The full form (every member, declaration order, defaults and nulls written) reads back as an equal record.
template <class T>
void ExpectFullFormReadsBack(const T& record) {
    const std::string full = Full(record);
    EXPECT_TRUE(Read<T>(full) == record) << "reading back " << full;
}

}  // namespace vexa::test

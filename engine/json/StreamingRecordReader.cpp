#include "engine/json/StreamingRecordReader.h"

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/reflect/FieldAccess.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
namespace {

using Json = nlohmann::json;
// The library's own document builder, so a member's value is the very value its parse would have made.
using DocumentBuilder = nlohmann::detail::json_sax_dom_parser<Json>;

// Pairs the record's members with its fields as RecordSerializer::Read does, one token at a time. Any return of
// false stops the parse and leaves the text to the document reader.
class RecordTokens {
public:
    RecordTokens(const TypeInfo& type, void* record, const ReadOptions& options)
        : ctx_(options),
          order_(type.readOrder()),
          resetAbsent_(options.absent == AbsentMembers::TypeDefault),
          resetNull_(options.nulls == ExplicitNulls::TypeDefault) {
        type.LevelPointers(record, levels_);
        // Every value made here is this read's own.
        ctx_.ConsumeDocument();
    }

    bool finished() const { return state_ == State::Finished; }

    bool null() {
        return Scalar(Json(nullptr), [](DocumentBuilder& b) { return b.null(); });
    }
    bool boolean(bool value) {
        return Scalar(Json(value), [&](DocumentBuilder& b) { return b.boolean(value); });
    }
    bool number_integer(Json::number_integer_t value) {
        return Scalar(Json(value), [&](DocumentBuilder& b) { return b.number_integer(value); });
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        return Scalar(Json(value), [&](DocumentBuilder& b) { return b.number_unsigned(value); });
    }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        return Scalar(Json(value), [&](DocumentBuilder& b) { return b.number_float(value, text); });
    }
    bool string(Json::string_t& value) {
        if (depth_ > 0) return Forward([&](DocumentBuilder& b) { return b.string(value); });
        return Deliver(Json(value));
    }
    bool binary(Json::binary_t&) { return false; }

    bool start_object(std::size_t elements) {
        if (depth_ > 0) return Nest([&](DocumentBuilder& b) { return b.start_object(elements); });
        if (state_ == State::BeforeRecord) {
            state_ = State::InRecord;
            return true;
        }
        return BeginValue([&](DocumentBuilder& b) { return b.start_object(elements); });
    }
    bool end_object() {
        if (depth_ > 0) return Unnest([](DocumentBuilder& b) { return b.end_object(); });
        for (; cursor_ < order_.size(); ++cursor_)
            ResetAbsent(order_[cursor_]);
        state_ = State::Finished;
        return true;
    }
    bool start_array(std::size_t elements) {
        if (depth_ > 0) return Nest([&](DocumentBuilder& b) { return b.start_array(elements); });
        return BeginValue([&](DocumentBuilder& b) { return b.start_array(elements); });
    }
    bool end_array() {
        return depth_ > 0 && Unnest([](DocumentBuilder& b) { return b.end_array(); });
    }

    bool key(Json::string_t& name) {
        if (depth_ > 0) return Forward([&](DocumentBuilder& b) { return b.key(name); });
        // The document keeps only the last of repeated members, and another order needs its lookup.
        if (hasKey_ && !(lastKey_ < name)) return false;
        lastKey_ = name;
        hasKey_ = true;
        while (cursor_ < order_.size() && order_[cursor_].field->name() < name)
            ResetAbsent(order_[cursor_++]);
        first_ = last_ = cursor_;
        // A name declared at more than one level: the document gives each of them the member.
        while (last_ < order_.size() && order_[last_].field->name() == name)
            ++last_;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    enum class State { BeforeRecord, InRecord, Finished };

    void* Owner(const TypeInfo::FieldEntry& entry) const { return const_cast<void*>(levels_[entry.level]); }

    void ResetAbsent(const TypeInfo::FieldEntry& entry) {
        if (resetAbsent_) entry.field->access().Reset(Owner(entry));
    }

    // Hands a member's value to its fields (none for a member no field names).
    bool Deliver(const Json& value) {
        // A bare value at the top is no record: the document reader says what it means.
        if (state_ != State::InRecord) return false;
        for (std::size_t i = first_; i < last_; ++i) {
            const TypeInfo::FieldEntry& entry = order_[i];
            if (value.is_null()) {
                if (resetNull_) entry.field->access().Reset(Owner(entry));
            } else {
                auto scope = ctx_.Member(entry.field->name());
                entry.field->access().Read(Owner(entry), value, ctx_);
            }
        }
        cursor_ = last_;
        return !ctx_.failed();
    }

    template <class ToBuilder>
    bool Scalar(const Json& value, ToBuilder toBuilder) {
        if (depth_ > 0) return Forward(toBuilder);
        return Deliver(value);
    }

    // A list or object inside the record: made as a document for its fields, or passed over when no field wants it.
    template <class Start>
    bool BeginValue(Start start) {
        if (state_ != State::InRecord) return false;
        depth_ = 1;
        if (first_ == last_) return true;
        value_ = Json();
        builder_.emplace(value_, false);
        return start(*builder_);
    }
    template <class Event>
    bool Forward(Event event) {
        return !builder_ || event(*builder_);
    }
    template <class Start>
    bool Nest(Start start) {
        ++depth_;
        return Forward(start);
    }
    template <class End>
    bool Unnest(End end) {
        if (!Forward(end)) return false;
        if (--depth_ > 0) return true;
        if (!builder_) return true;
        builder_.reset();
        return Deliver(value_);
    }

    ReadContext ctx_;
    const std::vector<TypeInfo::FieldEntry>& order_;
    const void* levels_[TypeInfo::kMaxDepth + 1] = {};
    const bool resetAbsent_;
    const bool resetNull_;
    State state_ = State::BeforeRecord;
    // The next field in name order that no member has reached yet.
    std::size_t cursor_ = 0;
    // The fields the current member goes to: [first_, last_).
    std::size_t first_ = 0;
    std::size_t last_ = 0;
    bool hasKey_ = false;
    std::string lastKey_;
    // Nesting inside the member value being made or passed over (0: between members).
    int depth_ = 0;
    Json value_;
    std::optional<DocumentBuilder> builder_;
};

}  // namespace

bool StreamingRecordReader::TryRead(const TypeInfo& type, void* record, std::string_view text,
                                    const ReadOptions& options) {
    RecordTokens tokens(type, record, options);
    try {
        const bool parsed = Json::sax_parse(text.begin(), text.end(), &tokens, Json::input_format_t::json, true, false);
        return parsed && tokens.finished();
    } catch (...) {
        // A field reader that threw: the document reader meets it again (or a parse error first, as it would).
        return false;
    }
}

}  // namespace engine

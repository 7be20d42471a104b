// What reading and writing share: the current path, where the text came from, and the problems found so far.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/jsontext/JsonPath.h"
#include "engine/reflect/FieldError.h"

namespace engine {

class SerializationContext {
public:
    // Pops its segment when it goes out of scope, so an early return cannot leave the path wrong.
    class PathScope {
    public:
        explicit PathScope(JsonPath& path) : path_(path) {}
        ~PathScope() { path_.Pop(); }
        PathScope(const PathScope&) = delete;
        PathScope& operator=(const PathScope&) = delete;

    private:
        JsonPath& path_;
    };

    // The content loader names the file and object it is reading, so every error says where it is.
    void SetFile(std::string file) { file_ = std::move(file); }
    void SetObject(std::string object) { object_ = std::move(object); }

    JsonPath& path() { return path_; }
    [[nodiscard]] PathScope Member(std::string_view name) {
        path_.PushMember(name);
        return PathScope(path_);
    }
    [[nodiscard]] PathScope OwnedMember(std::string name) {
        path_.PushOwnedMember(std::move(name));
        return PathScope(path_);
    }
    [[nodiscard]] PathScope Index(std::size_t index) {
        path_.PushIndex(index);
        return PathScope(path_);
    }

    // Records a problem at the current path; reading goes on with the next member.
    void Fail(std::string_view message);
    bool failed() const { return !errors_.empty(); }
    const std::vector<FieldError>& errors() const { return errors_; }
    // Every problem, joined by "; ".
    std::string ErrorText() const;

protected:
    SerializationContext() = default;
    ~SerializationContext() = default;

private:
    JsonPath path_;
    std::string file_;
    std::string object_;
    std::vector<FieldError> errors_;
};

}  // namespace engine

// `QuestProgress`: the current quest's counter inside `QuestSave`: the quest id and its
// progress at the last change. A counter of 0 is left out of the stored text.
#pragma once

#include <string>
#include <utility>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class QuestProgress {
public:
    QuestProgress() = default;
    explicit QuestProgress(std::string id) : _id(std::move(id)) {}

    const std::string& Id() const { return _id; }
    int Progress() const { return _progress; }
    void SetProgress(int progress) { _progress = progress; }

    bool operator==(const QuestProgress&) const = default;
    static void Reflect(engine::TypeBuilder<QuestProgress>& t);

private:
    std::string _id;
    int _progress = 0;
};

}  // namespace vexa

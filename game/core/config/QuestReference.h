// How other data points at a quest: its id (what game logic reads) and an index authored with it.
#pragma once

#include <string>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class QuestReference {
public:
    QuestReference() = default;
    QuestReference(std::string id, int index) : _id(std::move(id)), _index(index) {}

    const std::string& Id() const { return _id; }
    int Index() const { return _index; }

    bool operator==(const QuestReference&) const = default;
    static void Reflect(engine::TypeBuilder<QuestReference>& t);

private:
    std::string _id;
    int _index = 0;
};

}  // namespace vexa

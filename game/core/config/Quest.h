// `Quest`: one entry of a quest chain: its identity and whether claiming it heals the player. The quest kinds with
// their own fields derive from it; the chain holds them as a polymorphic list.
#pragma once

#include <string>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class Quest {
public:
    virtual ~Quest() = default;

    const std::string& Id() const { return _id; }
    bool HealPlayerOnComplete() const { return _healPlayerOnComplete; }
    // Claimed at start-up once a later quest of the chain is claimed.
    bool CanExpire() const { return _canExpire; }

    static void Reflect(engine::TypeBuilder<Quest>& t);

protected:
    std::string _id;  // unique within its chain; claims and saved progress refer to it
    bool _canExpire = false;
    bool _healPlayerOnComplete = false;
};

}  // namespace vexa

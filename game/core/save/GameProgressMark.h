// Tells the save store that the game-progress record changed. The record marks its changes (its table row says so),
// so every class inside it holds one of these and calls Set from each method that changes it; an assignment or a
// move of the holder changes it without a method, so those set the mark too.
#pragma once

namespace vexa {

class GameProgressMark {
public:
    GameProgressMark() = default;
    // A copy is a new object: the record it came from is unchanged.
    GameProgressMark(const GameProgressMark&) {}
    // A move empties the object moved from, which may be the live record's.
    GameProgressMark(GameProgressMark&&) noexcept { Set(); }
    GameProgressMark& operator=(const GameProgressMark&) {
        Set();
        return *this;
    }
    GameProgressMark& operator=(GameProgressMark&&) noexcept {
        Set();
        return *this;
    }
    ~GameProgressMark() = default;

    bool operator==(const GameProgressMark&) const { return true; }

    // A change to a copy marks the live record too: it is then serialised once more, which costs time, never data.
    static void Set();
};

}  // namespace vexa

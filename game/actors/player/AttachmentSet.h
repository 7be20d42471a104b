// `AttachmentSet`: the names of the player's attachment groups (hands, legs, tails, backs...) that level entries
// switch on together. Fixed values: authored data refers to them.
#pragma once

namespace vexa {

enum class AttachmentSet : int {
    Hands1 = 0,
    Legs1 = 1,
    Tail1 = 2,
    Hands2 = 3,
    Legs2 = 4,
    Tail2 = 5,
    Hands3 = 6,
    Legs3 = 7,
    Tail3 = 8,
    Hands4 = 9,
    Legs4 = 10,
    Tail4 = 11,
    Back = 12,
    Back2 = 13,
    Head1 = 14,
    Shoulder1 = 15,
    Knee1 = 16,
    Hands5 = 17,
    Legs5 = 18,
    Tail5 = 19,
    Back3 = 20,
    Back4 = 21,
    Hands6 = 22,
    Legs6 = 23,
    Tail6 = 24,
    Head2 = 25,
    Shoulder2 = 26,
    Knee2 = 27,
    Hands7 = 28,
    Legs7 = 29,
    Tail7 = 30,
};

}  // namespace vexa

# The lists of the quest and progress records that hold an entry twice (a claim, an encounter's completion, an unlocked
# minion: each a reward that would be paid twice), as texts; from an object of those records by their keys.
# Used by scripts/kill-test.sh and scripts/first-hour-runs.sh (`jq -L scripts 'include "stored-twice"; ...'`).
def stored_twice:
  [(.QUEST_SAVE._claimed // empty),
   ((.GAME_PROGRESS_SAVE // {}) | (._levels // []) + (._raids // []) | .[]
     | (._completedEncounters // empty), (.UnlockedMinions // empty))
   | select((unique | length) != length) | tostring];

// The game's catalogue of sequences (kept in its context) and the reading of the sequence resources.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Resources.h"
#include "model/LevelNumber.h"
#include "model/LoadProblem.h"
#include "model/Sequence.h"

namespace mavrel::model {

// Format: Sequences/sequence-<n>, content "<pictures>|<flag>", e.g. "12-1,7-1,3-2|y": the pictures
// in play order as level identifiers, then the loot downgrade flag ("y" sets it, "n" clears it,
// either in any case, a line end after it allowed). Every loaded sequence gets 30 seconds and 10 moves.
//
// Malformed sequences are refused and never stop the loading of the others: each problem is
// logged as an error and kept in Problems() (an empty list means everything loaded). Refused are:
// a name without a number, a number below 1, a number loaded twice, text on a second line, content
// without exactly one '|', a flag other than y or n, an empty item or one that is not
// <picture>-<difficulty>, and a picture that is not in the
// level catalogue (logged first as "Can't find key: <picture>-<difficulty>"). After a batch is
// loaded, a gap in the numbers 1..greatest is a problem too (resource "Sequences").
//
// The level catalogue (LevelLoader) must be filled first. Main thread only.
class SequenceLoader {
 public:
  // --- the catalogue ---
  static const std::map<int, std::shared_ptr<Sequence>>& sequences();  // number -> sequence
  // The greatest number loaded; -1 while none is.
  static int maxSequenceNumber();
  // The sequence with that number, or empty.
  static std::shared_ptr<Sequence> FindSequence(int sequenceNumber);
  // The resource a loaded sequence came from ("Sequences/sequence-4"); empty when none is loaded.
  static std::string ResourceName(int sequenceNumber);
  // Every resource refused since the last Reset, in the order found.
  static const std::vector<LoadProblem>& Problems();
  // Empties the catalogue and the problem list and clears SequenceLoaderBehaviour::loadCompleted (tests).
  static void Reset();

  // --- loading ---
  // Parses one sequence resource and adds it; false (with the problem recorded) when refused.
  static bool LoadSequence(std::string_view name, std::string_view definitionString);
  // LoadSequence for every resource, the gap check, then InitSequences; true when nothing was refused.
  static bool LoadSequences(const std::vector<engine::TextResource>& sequenceAssets);
  // LoadSequences for the "Sequences" resources under another assets root (the level tool, tests);
  // the engine's resource root is restored afterwards.
  static bool LoadFromFolder(const std::string& root);

  // --- the steps of loading and of starting a run ---
  // Each "<picture>-<difficulty>" text as a LevelNumber; throws ResourceFormatError.
  static std::vector<LevelNumber> GetLevels(const std::vector<std::string>& levelDifficultyPairs);
  // Fills each pair's `level` from the level catalogue. A missing picture is logged as the error
  // "Can't find key: <picture>-<difficulty>" and throws std::out_of_range with that text.
  static void InitLevels(Sequence& sequence);
  // Init() on the sequences numbered 1 to the number loaded (missing numbers are skipped).
  static void InitSequences();
  // Gives every picture a start arrangement: LevelLoader::GetRandomShuffle of its picture at its
  // difficulty plus `shuffleDifficultuModifier`.
  static void Shuffle(Sequence& sequence, int shuffleDifficultuModifier);
};

}  // namespace mavrel::model

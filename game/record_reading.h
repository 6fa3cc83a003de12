// Reading a game's record file back (game/game_record.h has its lines): for
// the replay and the statistics. A file that is not a record of this format,
// or breaks one, is refused with the line and what is wrong.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/move_letters.h"

namespace lockup {

struct RecordedSeat {
  std::string name;
  std::string kind;  // person, easy, medium, hard, random, or another program's word
};

struct RecordedMove {
  int32_t line = 0;
  std::string player;  // the mover's name
  Move move = Move::kNone;
  std::string word;  // the word of a word move or hint
  bool hint = false;
  bool timeout = false;
  std::string ruling;  // the text after "move K: "
};

struct ParsedRecord {
  std::string date;  // "2026-12-21 11:40:02 +0000"
  uint32_t seed = 0;
  int32_t letters = 0;
  std::string word_list;         // "words.4le"
  std::string word_list_digest;  // "fnv1a64:..."
  int32_t word_list_line = 0;
  std::string daily;                // the daily date, or ""
  std::vector<RecordedSeat> seats;  // in the order of setup
  std::vector<int32_t> order;       // the seats' numbers in the order of play
  int32_t order_line = 0;
  std::string result;  // "won NAME", "drawn", "nobody", "stopped"
  int32_t result_line = 0;
  std::string ended;
  std::vector<RecordedMove> moves;
};

struct RecordProblem {
  int32_t line = 0;  // from 1; 0 for the file as a whole
  std::string what;
};

// kHeader checks that the move lines are there and numbered, and reads no
// more of them (the statistics need the header only).
enum class RecordPart { kWhole, kHeader };

bool ReadRecordText(std::string_view text, ParsedRecord& record, RecordProblem& problem,
                    RecordPart part = RecordPart::kWhole);
bool ReadRecordFile(const std::string& path, ParsedRecord& record, RecordProblem& problem,
                    RecordPart part = RecordPart::kWhole);

}  // namespace lockup

// What the game keeps to write each game's record (game/game_record.h): set
// up at the deal, used when the game ends or the program stops.
#pragma once

#include <cstdint>

namespace lockup {

constexpr int32_t kRecordTextBytes = 1024;
constexpr int32_t kRecordSeats = 10;  // players 1 to 9, slot 0 unused

struct RecordKeeping {
  bool on = true;                      // --no-record turns it off
  bool game_open = false;              // dealt and not yet recorded
  int32_t games_begun = 0;             // this run's, numbering the record names
  int32_t seat_of[kRecordSeats] = {};  // seat (order of setup) of each player in the order of play
  char started[32] = {};               // "2026-12-21 11:40:02 +0000", at the deal
  char file_stamp[24] = {};            // "20261221-114002"
  char word_list_name[16] = {};        // "words.4le"
  uint64_t word_list_digest = 0;       // FNV-1a 64 of its bytes
  bool word_list_digested = false;
  char daily[16] = {};                    // "2026-12-21" in a daily game, else empty
  char last_path[kRecordTextBytes] = {};  // the last record written
  char problem[kRecordTextBytes] = {};    // why the last record was not written, for stderr
};

}  // namespace lockup

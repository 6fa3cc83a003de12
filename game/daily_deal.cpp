/*
 * Supplies the date, the seed and the closing line of the daily deal. RunGame hashes the local or
 * given date into the seed before the deal, and builds the share line from the finished game.
 */
#include "game/daily_deal.h"

#include <cstdio>

#include "computer/computer_player.h"
#include "game/another_game.h"
#include "game/setup_dialog.h"
#include "screen/local_clock.h"

namespace lockup {

std::string LocalDate() {
  const CalendarReading now = LocalCalendarReading();
  char date[16];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", now.year, now.month, now.day);
  return date;
}

uint32_t DailySeed(std::string_view date) {
  // FNV-1a over a fixed prefix and the date: the same everywhere.
  uint32_t hash = 2166136261u;
  // Both parts feed one running hash, so altering the prefix by a single byte would change the
  // deal of every date.
  for (const std::string_view part : {std::string_view("letter-lockup daily "), date}) {
    for (const char letter : part) {
      hash ^= static_cast<unsigned char>(letter);
      hash *= 16777619u;
    }
  }
  return hash;
}

std::string DailyShareLine(const GameState& game, TurnOutcome outcome, std::string_view date) {
  int32_t person = 0;
  int32_t computer = 0;
  // Order of play varies, so both seats are looked up; 0 means none of that kind was found.
  for (int32_t p = 1; p <= game.player_count; ++p) {
    (game.players[p].is_computer ? computer : person) = p;
  }
  const int32_t winner = WinnerOf(game, outcome);
  const char* result = winner == 0 ? "drawn" : winner == person ? "won" : "lost";
  const int32_t moves = person > 0 ? game.players[person].turns_taken : 0;
  std::string strength = "Hard";
  if (computer > 0) {
    strength = std::string(StrengthWord(game.players[computer].strength));
    // Shifts a lowercase ASCII first letter to its capital: "hard" becomes "Hard".
    if (!strength.empty()) strength[0] = static_cast<char>(strength[0] - 'a' + 'A');
  }
  return "LETTER LOCKUP daily " + std::string(date) + ": " + result + " in " +
         std::to_string(moves) + (moves == 1 ? " move" : " moves") + " against " + strength + ".";
}

}  // namespace lockup

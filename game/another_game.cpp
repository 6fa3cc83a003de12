/*
 * Settles a finished game and prepares the next one. The way the game ended gives a winning player
 * number, which records.seat_of turns into a seat, and the score is kept by seat because the order
 * of play is drawn again for each game. CountGame and ShowMatch therefore need the seat_of of the
 * game just played and belong before SeatPlayersForAnotherGame, which puts the records back by
 * seat and draws a new order.
 */
#include "game/another_game.h"

#include <string>

#include "game/board_messages.h"
#include "game/key_waits.h"
#include "game/settle_after_move.h"
#include "game/setup_dialog.h"
#include "game/yes_no.h"
#include "words/random_numbers.h"

namespace lockup {

namespace {

constexpr std::string_view kAnotherGameQuestion = "Another game with the same players? Y or N";

// 32 bits from two draws of 16.
uint32_t DrawSeed(RandomSource& random) {
  // Two statements fix which draw is the high half; within one expression the compiler could
  // choose the order. Draws of 2 and 1 become 1 and 0, giving 65536.
  const auto high = static_cast<uint32_t>(RandomInt(random, 65536) - 1);
  const auto low = static_cast<uint32_t>(RandomInt(random, 65536) - 1);
  return high << 16 | low;
}

}  // namespace

int32_t WinnerOf(const GameState& game, TurnOutcome outcome) {
  switch (outcome) {
    case TurnOutcome::kWonByClaim:
      return game.current_player;
    case TurnOutcome::kWonBySurvival:
      return FirstPlayerInGame(game);
    case TurnOutcome::kDrawClaimFailed:
      return DrawClaimOpponent(game);
    case TurnOutcome::kTurnPasses:
    case TurnOutcome::kDrawn:
    case TurnOutcome::kNobodyLeft:
      break;
  }
  return 0;
}

void CountGame(MatchScore& match, const GameState& game, TurnOutcome outcome) {
  if (outcome == TurnOutcome::kDrawn) ++match.draws;
  const int32_t winner = WinnerOf(game, outcome);
  // Zero, for a game nobody won, ends here before it can be used as an index.
  if (winner < 1 || winner > game.player_count) return;
  const int32_t seat = game.records.seat_of[winner];
  if (seat >= 1 && seat <= kMaxPlayers) ++match.wins[seat];
}

bool AskForAnotherGame(GameState& game) {
  SetMessage(game, {kAnotherGameQuestion});
  for (;;) {
    const char key = WaitForKeyOnBoard(game);
    if (IsYes(key)) return true;
    if (IsNo(key)) break;
  }
  ShowMessage(game, {"Game over; thank you."}, BoardWait::kNone);
  return false;
}

void SeatPlayersForAnotherGame(GameState& game) {
  // The records are gathered in a second table because seats and player numbers can cross: with
  // seat_of 2, 1, moving in place would overwrite player 2 before he was copied. Fields not copied
  // below start empty.
  PlayerRecord seated[kMaxPlayers + 1] = {};
  for (int32_t p = 1; p <= game.player_count; ++p) {
    const PlayerRecord& player = game.players[p];
    const int32_t sat = game.records.seat_of[p];
    const int32_t seat = sat >= 1 && sat <= game.player_count ? sat : p;
    PlayerRecord& record = seated[seat];
    for (int32_t k = 0; k < kNameBytes; ++k) record.name[k] = player.name[k];
    record.name_length = player.name_length;
    record.is_computer = player.is_computer;
    record.strength = player.strength;
  }
  for (int32_t s = 1; s <= game.player_count; ++s) game.players[s] = seated[s];
  game.claim_ladder_length = 0;
  game.computer_turn = ComputerTurn{};
  // The seed must come from the old generator before it is reseeded, and the order of play is
  // drawn after, so that it follows from deal_seed.
  game.deal_seed = DrawSeed(game.random);
  SeedRandom(game.random, game.deal_seed);
  DrawOrderOfPlay(game);
}

void ShowMatch(GameState& game, const MatchScore& match) {
  // In seat order, as the players sat down.
  std::string text = "Match: ";
  for (int32_t seat = 1; seat <= game.player_count; ++seat) {
    for (int32_t p = 1; p <= game.player_count; ++p) {
      if (game.records.seat_of[p] != seat) continue;
      text += std::string(PlayerName(game, p)) + " " + std::to_string(match.wins[seat]) + ", ";
    }
  }
  text += "draws " + std::to_string(match.draws) + ".";
  ShowWithKeyWait(game, {text}, "  (Strike any key...)");
}

}  // namespace lockup

/*
 * Copies the standing game into the value a computer seat moves from, and works out how many saves
 * and deletions each seat still has room for. Those counts come from running the game's own room
 * checks against the live counters, raised for the trial and then put back, so the game must be
 * writable although it ends up unchanged.
 */
#include "game/position_for_computer.h"

#include "game/list_room.h"

namespace lockup {

static_assert(kMaxPlayers <= kComputerSeatCapacity, "every player has a seat in the position");

namespace {

// The saves (deletions) the player could still make one after another, as
// the game's own room checks count them.
int32_t RoomLeft(GameState& game, int32_t player, bool saves) {
  PlayerRecord& record = game.players[player];
  int32_t& count = saves ? record.save_count : record.delete_count;
  int32_t& words = saves ? game.saved_count : game.deleted_count;
  // The checks take the game itself, so the trial runs on its real counters; every way out of this
  // function must restore both.
  const int32_t held_count = count;
  const int32_t held_words = words;
  int32_t left = 0;
  // Only the counters move, not the word lists. If the check passes twice and then fails, `left`
  // is 2.
  while (saves ? RoomToSaveFor(game, player) : RoomToDeleteFor(game, player)) {
    ++left;
    ++count;
    ++words;
  }
  count = held_count;
  words = held_words;
  return left;
}

}  // namespace

ComputerPosition PositionForComputer(GameState& game) {
  ComputerPosition position{game.random};
  position.word_length = game.word_length;
  position.player_count = game.player_count;
  position.players_left = game.players_left;
  for (int32_t p = 1; p <= game.player_count && p <= kMaxPlayers; ++p) {
    const PlayerRecord& record = game.players[p];
    SeatPosition& seat = position.seats[p];
    seat.in_game = record.in_game;
    seat.target = record.target_word;
    seat.ladder = record.ladder;
    seat.ladder_length = record.ladder_length;
    seat.may_save = RoomToSaveFor(game, p);
    seat.may_delete = RoomToDeleteFor(game, p);
    seat.saves_left = RoomLeft(game, p, true);
    seat.deletions_left = RoomLeft(game, p, false);
  }
  position.pool = game.word_list;
  position.pool_count = game.word_count;
  position.saved_words = game.saved_words;
  position.saved_count = game.saved_count;
  position.deleted_words = game.deleted_words;
  position.deleted_count = game.deleted_count;
  position.start_word = game.start_word;
  return position;
}

}  // namespace lockup

#include "game/move_checks.h"

#include <string_view>

#include "game/board_messages.h"
#include "game/key_waits.h"
#include "game/list_room.h"
#include "solver/word_lookup.h"
#include "words/word_arrays.h"

namespace lockup {

namespace {

std::string_view CurrentName(const GameState& game) {
  return PlayerName(game, game.current_player);
}

// Characters up to the last one that is not a blank, over the whole field.
int32_t TypedLength(const WordField& word) {
  int32_t length = kWordFieldWidth;
  while (length > 0 && word.letters[length - 1] == ' ') --length;
  return length;
}

// The re-prompt after a refusal that keeps the turn names the moves open.
std::string_view MovesOpen(const GameState& game) {
  return game.players_left == 2 ? "try again: S, D, W, A, E, or R." : "try again: S, D, W, A or R.";
}

bool InList(const GameState& game, const WordField& word, const WordField* list, int32_t count) {
  int32_t position = 0;
  return FindWord(word, game.word_length, ViewOf(list), count, position) == 1;
}

WordCheck LoseTurn(GameState& game, std::string_view text) {
  SetMessage(game, {text, CurrentName(game), ".  (Strike any key...)"});
  WaitForKeyOnBoard(game);
  return WordCheck::kTurnLost;
}

// Ours: full lists refuse the move before anything changes, and the player keeps
// the turn: nothing would be written past a list. A list is full too when the
// mover's column on the board has no room left for its new entry.
bool RefusedForRoom(GameState& game, Move move) {
  std::string_view full;
  if (SavesWord(move)) {
    if (SaveListFull(game, game.current_player)) {
      full = "Your save list is full; ";
    } else if (game.saved_count >= kSavedWordsCapacity) {
      full = "No room for more saved words; ";
    }
  } else {
    if (DeleteListFull(game, game.current_player)) {
      full = "Your delete list is full; ";
    } else if (game.deleted_count >= kDeletedWordsCapacity) {
      full = "No room for more deleted words; ";
    }
  }
  if (full.empty()) return false;
  SetMessage(game, {full, MovesOpen(game)});
  return true;
}

}  // namespace

CheckedMove CheckTypedWord(GameState& game, const TurnMove& typed) {
  CheckedMove checked{WordCheck::kTurnKept, typed};
  if (TypedLength(typed.word) != game.word_length) {
    SetMessage(game, {"Wrong number of letters; ", MovesOpen(game)});
    return checked;
  }
  // Nobody can delete a saved word, the start word or a target, and no word
  // is saved twice.
  if (InList(game, typed.word, game.saved_words, game.saved_count)) {
    checked.verdict = LoseTurn(game, "Word already saved; you lose your turn, ");
    return checked;
  }
  if (game.deleted_count != 0 && InList(game, typed.word, game.deleted_words, game.deleted_count)) {
    checked.verdict = LoseTurn(game, "Word already deleted; you lose your turn, ");
    return checked;
  }
  checked.move.pool_position = 0;
  if (FindWord(typed.word, game.word_length, ViewOf(game.word_list), game.word_count,
               checked.move.pool_position) != 1) {
    checked.verdict = LoseTurn(game, "Not a word--you lose your turn, ");
    return checked;
  }
  if (!RefusedForRoom(game, typed.move)) checked.verdict = WordCheck::kAccepted;
  return checked;
}

void RecordSave(GameState& game, const WordField& word) {
  PlayerRecord& mover = game.players[game.current_player];
  if (game.saved_count >= kSavedWordsCapacity || mover.save_count >= kSaveListCapacity) return;
  const WordField saved = WordOf(word.letters, game.word_length);
  game.saved_words[game.saved_count++] = saved;
  SortWords(game.saved_count, game.saved_words, game.word_length);
  mover.save_list[mover.save_count++] = saved;
  game.last_move_mark = LastMoveMark{game.current_player, kMarkSaveList, mover.save_count};
}

}  // namespace lockup

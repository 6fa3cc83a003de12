#include "game/settle_after_move.h"

#include <initializer_list>
#include <string_view>

#include "game/board_messages.h"
#include "game/key_waits.h"
#include "game/ladder_lines.h"
#include "screen/terminal.h"
#include "words/word_arrays.h"

namespace lockup {

namespace {

constexpr float kRefusalSeconds = 5.0f;

std::string_view MoverName(const GameState& game) {
  return PlayerName(game, game.current_player);
}

void CountPlayersLeft(GameState& game) {
  game.players_left = 0;
  for (int32_t p = 1; p <= game.player_count; ++p) {
    if (game.players[p].in_game) ++game.players_left;
  }
}

void ShowAndWait(GameState& game, std::initializer_list<std::string_view> pieces) {
  SetMessage(game, pieces);
  WaitForKeyOnBoard(game);
}

// The deleted word as the newest entry of the mover's column, with the arrow.
void RecordInMoversColumn(GameState& game, const WordField& word) {
  PlayerRecord& mover = game.players[game.current_player];
  if (mover.delete_count >= kDeleteListCapacity) return;
  mover.delete_list[mover.delete_count++] = WordOf(word.letters, game.word_length);
  game.last_move_mark = LastMoveMark{game.current_player, kMarkDeleteList, mover.delete_count};
}

// A plain deletion may not knock everybody out: it is undone completely and
// the mover loses the turn.
TurnOutcome RefuseDeletion(GameState& game, const TurnMove& deletion) {
  Bell();
  ShowMessage(game, {"Not an acceptable choice--would knock ALL players out,", " including you! "},
              BoardWait::kPause, kRefusalSeconds);
  ShowAndWait(game, {"You lose your turn, ", MoverName(game), ". (Strike any key to continue.)"});

  --game.deleted_count;  // the word was appended last
  InsertWord(game.word_list, game.word_count, deletion.pool_position, deletion.word);
  for (int32_t p = 1; p <= game.player_count; ++p) {
    PlayerRecord& record = game.players[p];
    if (record.cut_off_untold) {
      record.in_game = true;
      record.cut_off_untold = false;
    }
    record.ladder = record.backup_ladder;
    record.ladder_length = record.backup_ladder_length;
  }
  CountPlayersLeft(game);
  return TurnOutcome::kTurnPasses;
}

TurnOutcome DeclareDraw(GameState& game, const TurnMove& claim) {
  RecordInMoversColumn(game, claim.word);
  ShowWithKeyWait(game, {MoverName(game), ", you've cut both players off, thus drawing the game."},
                  "   (Strike any...)");
  return TurnOutcome::kDrawn;
}

// Somebody is left: the mover loses and the opponent wins, whoever of the two
// still has a ladder. The word stays deleted but goes into no column.
TurnOutcome SettleFailedDrawClaim(GameState& game) {
  const int32_t opponent = DrawClaimOpponent(game);
  int32_t survivor = 0;
  for (int32_t p = 1; p <= game.player_count; ++p) {
    if (game.players[p].in_game) survivor = p;
  }
  ShowAndWait(game, {MoverName(game), ", you've failed to cut off both players.", " ",
                     "  (Strike any key...)", " "});
  if (game.players_left == 1) {
    if (survivor != game.current_player) {
      ShowAndWait(
          game, {PlayerName(game, survivor), " can still do the following:  (Strike any key...)"});
    } else {
      ShowAndWait(game, {"You", " can still do the following:  (Strike any key...)", " "});
    }
    PlayerRecord& record = game.players[survivor];
    ShowLadderLine(game, record.ladder, record.ladder_length);
    record.ladder_shown = true;
  } else {
    ShowAndWait(game, {"Both players still have solutions, as follows.  (Strike any k   ey...)",
                       "        "});
    for (int32_t p = 1; p <= game.player_count; ++p) {
      PlayerRecord& record = game.players[p];
      if (!record.in_game) continue;
      ShowNamedLadderLine(game, p, record.ladder, record.ladder_length);
      record.ladder_shown = true;
    }
  }
  ShowAndWait(game, {MoverName(game), ", you lose; ", PlayerName(game, opponent),
                     " wins.  (Strike any key...)"});
  return TurnOutcome::kDrawClaimFailed;
}

// The deletion stands: the deleted words sorted again for the lookups of the
// move checks, and the word in the mover's column. Nothing is shown here; the
// arrow shows with the next message.
void RecordDeletion(GameState& game, const TurnMove& deletion) {
  SortWords(game.deleted_count, game.deleted_words, game.word_length);
  RecordInMoversColumn(game, deletion.word);
}

// Ours: what cut the player off, told before the message that ends his game:
// the word the mover just deleted and the target no ladder reaches now.
void TellWhatCutOff(GameState& game, int32_t player) {
  const PlayerRecord& mover = game.players[game.current_player];
  if (mover.delete_count == 0) return;
  const auto length = static_cast<size_t>(game.word_length);
  const std::string_view word(mover.delete_list[mover.delete_count - 1].letters, length);
  const std::string_view target(game.players[player].target_word.letters, length);
  ShowWithKeyWait(
      game,
      {PlayerName(game, player), ", without \"", word, "\" no ladder reaches \"", target, "\"."},
      "  (Strike any key...)");
}

TurnOutcome DeclareSoleSurvivor(GameState& game) {
  const int32_t survivor = FirstPlayerInGame(game);
  // Players cut off by this move get no notice of their own, only our reason.
  for (int32_t p = 1; p <= game.player_count; ++p) {
    if (game.players[p].cut_off_untold) TellWhatCutOff(game, p);
  }
  RingWinBells();
  ShowAndWait(game, {PlayerName(game, survivor),
                     ", you are the only one left.  You win!  (Strike any key...)"});
  return TurnOutcome::kWonBySurvival;
}

// Ours: only the one player of a one-player game can leave nobody in it, by
// resigning or by a failed claim: the game ends without a winner.
TurnOutcome EndWithNobodyLeft(GameState& game) {
  ShowAndWait(game, {"Nobody is left in the game.  (Strike any key...)"});
  return TurnOutcome::kNobodyLeft;
}

void TellCutOffPlayers(GameState& game) {
  for (int32_t p = 1; p <= game.player_count; ++p) {
    PlayerRecord& record = game.players[p];
    if (!record.cut_off_untold) continue;
    TellWhatCutOff(game, p);
    ShowWithKeyWait(game,
                    {PlayerName(game, p), ", I'm sorry, but you're out.  Better luck next time."},
                    "  (Strike any key...)");
    record.cut_off_untold = false;
  }
}

}  // namespace

void RingWinBells() {
  for (int32_t k = 0; k < 5; ++k) Bell();
}

int32_t FirstPlayerInGame(const GameState& game) {
  for (int32_t p = 1; p <= game.player_count; ++p) {
    if (game.players[p].in_game) return p;
  }
  return 0;
}

int32_t DrawClaimOpponent(const GameState& game) {
  // Players cut off by the claim are not told yet: their flag still stands.
  int32_t opponent = 0;
  for (int32_t p = 1; p <= game.player_count; ++p) {
    const PlayerRecord& record = game.players[p];
    if (p != game.current_player && (record.in_game || record.cut_off_untold)) opponent = p;
  }
  return opponent;
}

TurnOutcome SettleAfterMove(GameState& game, const TurnMove& move) {
  CountPlayersLeft(game);
  const Move kind = move.move;
  if (RefusedForLeavingNobody(kind, game.players_left)) return RefuseDeletion(game, move);
  if (game.players_left == 0 && kind == Move::kDeleteToDraw) return DeclareDraw(game, move);
  if (kind == Move::kDeleteToDraw) return SettleFailedDrawClaim(game);
  if (kind == Move::kDelete) RecordDeletion(game, move);
  // Ours: a player alone from the start survives nobody; only a claim wins his game.
  if (game.players_left == 1 && game.player_count > 1) return DeclareSoleSurvivor(game);
  if (game.players_left == 0) return EndWithNobodyLeft(game);
  TellCutOffPlayers(game);
  return TurnOutcome::kTurnPasses;
}

}  // namespace lockup

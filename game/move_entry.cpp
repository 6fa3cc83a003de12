#include "game/move_entry.h"

#include "game/board_messages.h"
#include "game/computer_turn.h"
#include "game/move_hints.h"
#include "game/yes_no.h"
#include "screen/terminal.h"

namespace lockup {

namespace {

// How long a completely typed word stays on show before its confirmation.
// The pause reads no key, so a key struck meanwhile answers the confirmation.
constexpr float kWordPauseSeconds = 0.6f;

constexpr std::string_view kTimeUpLeadIn = "Time's up, ";
constexpr std::string_view kTryAgainLeadIn = "Try again, ";

bool TwoPlayersLeft(const GameState& game) {
  return game.players_left == 2;
}

std::string_view CurrentName(const GameState& game) {
  return PlayerName(game, game.current_player);
}

void ComposeMovePrompt(GameState& game) {
  if (TwoPlayersLeft(game)) {
    SetMessage(game, {CurrentName(game), ": Save, Delete, Win, sAve-to-win, dElete-to-draw,",
                      " or Resign."});
  } else {
    SetMessage(game, {CurrentName(game), ", please Save, Delete, Win, sAve-to-win, or Resign."});
  }
}

void ComposeBadLetter(GameState& game) {
  SetMessage(game, {"Sorry, ", CurrentName(game),
                    TwoPlayersLeft(game) ? ", but error on response. Do S, D, W, A, E, or R."
                                         : ", but error on response. Do S, D, W, A, or R."});
}

std::string_view WordPrompt(Move move) {
  switch (move) {
    case Move::kSave:
      return ", please type the word you wish to save.";
    case Move::kDelete:
      return ", please type the word you wish to delete.";
    case Move::kSaveToWin:
      return ", please type the word you wish to save-to-win.";
    default:
      return ", please type the word on which you wish to delete-to-draw.";
  }
}

std::string_view ConfirmationLeadIn(Move move) {
  switch (move) {
    case Move::kSave:
      return ", you saved the word ";
    case Move::kDelete:
      return ", you deleted the word ";
    case Move::kSaveToWin:
      return ", you saved-to-win the word ";
    default:
      return ", you deleted-to-draw the word ";
  }
}

std::string_view TypedLetters(const WordField& word, int32_t count) {
  return {word.letters, static_cast<size_t>(count)};
}

// The mover's answer to the question in place, asked again until it is Y,
// y, N or n; true for yes.
bool MoverSaysYes(GameState& game) {
  for (;;) {
    const char key = MoverKey(game);
    if (IsYes(key)) return true;
    if (IsNo(key)) return false;
  }
}

// Exactly word_length keys, whatever they are: there is no editing and no
// end key. Each key redraws the board with the letters so far.
WordField TypeWord(GameState& game, Move move) {
  SetMessage(game, {CurrentName(game), WordPrompt(move)});
  WordField word = BlankWord();
  word.letters[0] = MoverKey(game);
  for (int32_t k = 1; k < game.word_length; ++k) {
    SetMessage(game, {TypedLetters(word, k)});
    word.letters[k] = MoverKey(game);
  }
  SetMessage(game, {TypedLetters(word, game.word_length)});
  if (MoverIsComputer(game)) {
    ShowComputerStep(game);
  } else {
    ShowBoard(game, BoardWait::kPause, kWordPauseSeconds);
  }
  return word;
}

bool ConfirmWord(GameState& game, const TurnMove& typed) {
  SetMessage(game, {CurrentName(game), ConfirmationLeadIn(typed.move), "\"",
                    TypedLetters(typed.word, game.word_length), "\".  Please confirm:  Y or N."});
  return MoverSaysYes(game);
}

bool ConfirmResignation(GameState& game) {
  SetMessage(game, {CurrentName(game), ", you've elected to resign.  Please confirm: Y or N."});
  return MoverSaysYes(game);
}

bool ConfirmWinClaim(GameState& game) {
  SetMessage(game, {CurrentName(game), ", you've elected to win.  Please confirm: Y or N."});
  return MoverSaysYes(game);
}

// The key of a move letter. Ours: in a game with a computer, '?' from a
// person shows a hint first, and the prompt comes back for the key.
char MoveLetterKey(GameState& game) {
  for (;;) {
    const char key = MoverKey(game);
    if (!AsksForHint(game, key)) return key;
    GiveHint(game);
  }
}

// Seconds from one clock reading to a later one, over midnight too.
float SecondsBetween(const ClockReading& from, const ClockReading& to) {
  constexpr int32_t kHundredthsPerDay = 24 * 60 * 60 * 100;
  auto hundredths = [](const ClockReading& at) {
    return ((at.hour * 60 + at.minute) * 60 + at.second) * 100 + at.hundredths;
  };
  const int32_t passed =
      (hundredths(to) - hundredths(from) + kHundredthsPerDay) % kHundredthsPerDay;
  return static_cast<float>(passed) / 100.0f;
}

// From the letter check on, `move` named by the first key; with
// `reprompt_first` the message in place is shown first, after the bell, and
// its key is the move letter.
TurnMove ChooseMove(GameState& game, Move move, bool reprompt_first) {
  bool reprompt = reprompt_first;
  for (;;) {
    if (reprompt) {
      Bell();
      move = MoveOf(MoveLetterKey(game));
    }
    while (!MoveOpen(move, game.players_left)) {
      ComposeBadLetter(game);
      move = MoveOf(MoveLetterKey(game));
    }
    if (move == Move::kResign) {
      if (ConfirmResignation(game)) return TurnMove{move};
    } else if (move == Move::kWin) {
      if (ConfirmWinClaim(game)) return TurnMove{move};
    } else {
      const TurnMove typed{move, TypeWord(game, move)};
      if (ConfirmWord(game, typed)) return typed;
    }
    // A no drops the move and its word: the move is chosen afresh.
    ComposeReprompt(game, kTryAgainLeadIn);
    reprompt = true;
  }
}

}  // namespace

void ComposeReprompt(GameState& game, std::string_view lead_in) {
  // With two players left and a name of 10 characters this needs 81
  // characters; the message line keeps the first 80.
  if (TwoPlayersLeft(game)) {
    SetMessage(game, {lead_in, CurrentName(game),
                      "! Save, Delete, Win, sAve-to-win, dElete-to-draw,", " or Resign."});
  } else {
    SetMessage(game,
               {lead_in, CurrentName(game), "!  Please Save, Delete, Win, win-sAve or Resign."});
  }
}

TurnMove EnterMove(GameState& game) {
  ComposeMovePrompt(game);
  if (game.time_limit_on && !MoverIsComputer(game)) {
    // Only this first key is timed; running out costs the bell and a re-prompt.
    // A computer is never timed.
    // Ours: the clock runs on while a hint is read.
    float seconds_left = game.turn_seconds;
    for (;;) {
      const ClockReading asked = ReadClock();
      const BoardKey first = ShowBoard(game, BoardWait::kTimedKey, seconds_left);
      if (first.struck && AsksForHint(game, first.key)) {
        GiveHint(game);
        ComposeMovePrompt(game);
        seconds_left -= SecondsBetween(asked, ReadClock());
        if (seconds_left > 0.0f) continue;
      } else if (first.struck) {
        return ChooseMove(game, MoveOf(first.key), false);
      }
      LogTimeOut(game);
      ComposeReprompt(game, kTimeUpLeadIn);
      return ChooseMove(game, Move::kNone, true);
    }
  }
  return ChooseMove(game, MoveOf(MoveLetterKey(game)), false);
}

TurnMove EnterMoveAfterReprompt(GameState& game) {
  return ChooseMove(game, Move::kNone, true);
}

}  // namespace lockup

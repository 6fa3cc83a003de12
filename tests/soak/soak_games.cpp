/*
 * Plays whole games with random answers and judges whether each ended in an accepted way with its
 * state intact. DrawSoakGame turns a seed and an index into settings; PlaySoakGame prepares the
 * scripted terminal, installs RandomPlayer as its read hook and starts the game. Whenever the game
 * reads, the hook checks the shared GameState, finds the question on the screen or console and
 * scripts an answer. Stops, failed checks and an exhausted script come back as exceptions and
 * become the outcome. Terminal, hook and working directory belong to the whole process, so games
 * must run one after another.
 */
#include "tests/soak/soak_games.h"

#include <unistd.h>

#include <algorithm>
#include <memory>
#include <random>
#include <sstream>
#include <string_view>
#include <vector>

#include "game/board_messages.h"
#include "game/game_driver.h"
#include "game/game_state.h"
#include "screen/terminal.h"
#include "screen/terminal_scripted.h"
#include "tests/soak/game_invariants.h"

namespace lockup::testing {

namespace {

// A game that needs more answers than this does not end by itself.
constexpr int32_t kAnswerLimit = 20000;

// Thrown from the read hook when the game broke an invariant; it unwinds the
// game like a stop does.
struct SoakFailure {
  std::string what;
};

bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

std::string Word(const char* letters, int32_t word_length) {
  return std::string(letters, static_cast<size_t>(word_length));
}

// Plays the human seats and watches the computer ones. Its draws come from one generator, so equal
// settings replay the same game, and adding or removing a single draw changes everything after it.
// It holds references to the settings and the game, which must outlive it.
class RandomPlayer {
 public:
  RandomPlayer(const SoakGame& settings, GameState& game)
      : settings_(settings), game_(game), random_(settings.seed) {}

  int32_t answers() const { return answers_; }
  int32_t turns() const { return turns_; }
  int32_t computer_moves() const { return computer_moves_; }
  // The list file's words, once the game has loaded them.
  const Dictionary& dictionary() const { return dictionary_; }

  // The read hook: answers the question on show once the script is used up.
  void Answer(ScriptedRead read) {
    // An answer may be several keys long. While some of a typed word are unread, the game's
    // further reads take those.
    if (UnreadKeyCount() > 0) return;
    if (game_.computer_turn.typing) return WatchComputer();
    // Counted before use, so the first answer is number 1, as end_at_answer expects. Computer
    // turns return above and have a count of their own.
    if (++answers_ > kAnswerLimit) Fail("the game did not end");
    CheckGame();
    // At a prompt for a move the previous turn is complete, so what a computer did in it can be
    // judged.
    if (AtMovePrompt()) CheckComputerMove();
    if (answers_ == settings_.end_at_answer) {
      if (settings_.planned_end == PlannedEnd::kCtrlC) return ScriptKeys("\x03");
      // The failure applies to key reads only. If the planned answer is a typed line the moment
      // passes and the game plays on, which JudgeStop accepts.
      if (settings_.planned_end == PlannedEnd::kKeyboardFailure && read == ScriptedRead::kKey) {
        return ScriptKeyboardFailure();
      }
    }
    if (read == ScriptedRead::kLine) return AnswerLine();
    // No words are saved until the lists are set up, so a key read before that belongs to the
    // setup or a title page.
    if (game_.saved_count == 0) return AnswerSetupKey();
    AnswerBoardKey();
  }

 private:
  // Random draws.
  bool Chance(double probability) { return std::bernoulli_distribution(probability)(random_); }
  int32_t Below(int32_t count) {
    // A count of zero gives 0, since a range from 0 to -1 is not allowed for the distribution.
    return std::uniform_int_distribution<int32_t>(0, std::max(count, 1) - 1)(random_);
  }
  // Takes a lower-case letter; the sum turns 'y' into 'Y' and would spoil other characters.
  char EitherCase(char letter) {
    return Chance(0.5) ? letter : static_cast<char>(letter - 'a' + 'A');
  }

  // Any byte a player could send, Ctrl-C aside.
  char NonsenseKey() {
    static constexpr std::string_view kOdd = " \t\n\r\b\x1b\x7f.,;!?0123456789@#";
    // Four kinds of key with equal chances: small letters, capitals, the odd ones above, and bytes
    // from 0x80 to 0xFF. Ctrl-C is in none of them, so it comes only when planned.
    switch (Below(4)) {
      case 0:
        return static_cast<char>('a' + Below(26));
      case 1:
        return static_cast<char>('A' + Below(26));
      case 2:
        return kOdd[static_cast<size_t>(Below(static_cast<int32_t>(kOdd.size())))];
      default:
        return static_cast<char>(0x80 + Below(128));
    }
  }

  // Adds the place in the game and the latest messages, then throws. The exception passes through
  // the running game up to PlaySoakGame.
  [[noreturn]] void Fail(std::string what) {
    std::ostringstream text;
    text << what << " (answer " << answers_ << ", turn " << turns_ << ", message line \""
         << ScreenRow(24) << "\"); the last messages:";
    const auto& log = MessageLog();
    // Starts eight entries before the end, for example at index 2 of ten. The comparison comes
    // first because the size is unsigned and a subtraction below zero would wrap round.
    for (size_t k = log.size() > 8 ? log.size() - 8 : 0; k < log.size(); ++k) {
      text << "\n    [" << log[k] << "]";
    }
    throw SoakFailure{text.str()};
  }

  // A prompt for a move, first or again: nothing of the turn has changed the
  // game yet, so everything between moves must hold.
  bool AtMovePrompt() const { return game_.current_player > 0 && AsksForMove(ScreenRow(24)); }

  // A computer's turn reads keys only to skip its pauses, and once at its
  // confirmation to drop the keys struck meanwhile. The soak strikes a key
  // now and then; the move must go through all the same.
  void WatchComputer() {
    const ComputerTurn& turn = game_.computer_turn;
    // Keys of the move are still to be typed, so the game is pausing and needs no answer.
    if (turn.next_key < turn.key_count) {
      // A pause of the computer's turn.
      if (Chance(0.002)) ScriptKeys(std::string(1, NonsenseKey()));
      return;
    }
    // The move is typed and nothing of it done yet: the game between moves.
    // What the move must have done is checked once it is done.
    CheckGame();
    // Judges the previous computer move before the record of it is overwritten below; two
    // computers may follow each other with no prompt between.
    CheckComputerMove();
    // Games among computers need few answers or none, so the limit on answers would not end them.
    if (++computer_moves_ > kAnswerLimit) Fail("the computers' game did not end");
    const PlayerRecord& mover = game_.players[game_.current_player];
    // The first key is the move letter, and the word lies between it and the last key: five keys
    // for three letters give keys 1 to 3, and two keys give an empty word. The two counts are
    // taken before the move so that its effect can be measured.
    pending_ = PendingMove{game_.current_player, turn.keys[0],
                           std::string(turn.keys + 1, static_cast<size_t>(turn.key_count - 2)),
                           mover.save_count, mover.delete_count};
    // Here end_at_answer counts computer moves, so a planned Ctrl-C can also reach a game that
    // asks nobody anything.
    if (settings_.planned_end == PlannedEnd::kCtrlC && computer_moves_ == settings_.end_at_answer) {
      ScriptKeys("\x03");
    }
  }

  // No computer move is ever refused or loses its turn: its word is in its
  // column, its claim stood (or its draw claim cut off both players).
  // Checked at the next prompt or computer's turn, and at the end.
  void CheckComputerMove(bool game_over = false) {
    if (pending_.player == 0) return;
    const PendingMove move = pending_;
    // Cleared before judging, so that a move is judged once, even when Fail throws below.
    pending_ = PendingMove{};
    const PlayerRecord& mover = game_.players[move.player];
    // Setting this bit makes an ASCII letter small: 'S' is 0x53 and becomes 0x73.
    const char letter = static_cast<char>(move.letter | 0x20);
    auto last_of = [&](const WordField* list, int32_t count) {
      // An empty list gives an empty text instead of an index of -1.
      return count == 0 ? std::string() : Word(list[count - 1].letters, game_.word_length);
    };
    std::string problem;
    // A save-to-win must pass this test before its claim is looked at. The column must have grown
    // by exactly one word, and its newest must be the word typed.
    if ((letter == 's' || letter == 'a') &&
        (mover.save_count != move.save_count + 1 ||
         last_of(mover.save_list, mover.save_count) != move.word)) {
      problem = "was not saved";
    } else if ((letter == 'd' || letter == 'e') &&
               (mover.delete_count != move.delete_count + 1 ||
                last_of(mover.delete_list, mover.delete_count) != move.word)) {
      problem = "was not deleted";
    } else if ((letter == 'w' || letter == 'a') && (!game_over || mover.self_out)) {
      problem = "did not win";
    } else if (letter == 'e' && !game_over) {
      problem = "did not end the game";
    }
    if (!problem.empty()) {
      Fail("computer player " + std::to_string(move.player) + "'s move " + move.letter + " \"" +
           move.word + "\" " + problem);
    }
  }

 public:
  // At the game's end, after its last board.
  std::string CheckLastComputerMove() {
    // Called after the game has ended, from inside a handler of PlaySoakGame. The handlers beside
    // that one would not catch an exception thrown there, so it is turned into text here.
    try {
      CheckComputerMove(true);
    } catch (const SoakFailure& failure) {
      return failure.what;
    }
    return "";
  }

 private:
  // The first prompt of a turn; when the move time is zero or less, the
  // first is the "Time's up" one, after a wait that returned no key.
  bool AtTurnStart() const {
    if (!AtMovePrompt()) return false;
    const std::string_view message = CurrentMessage(game_);
    const std::string name(PlayerName(game_, game_.current_player));
    // Compared whole, so that a question asked again within the turn does not count as a new turn.
    return message == name + ", please Save, Delete, Win, sAve-to-win, or Resign." ||
           message == name + ": Save, Delete, Win, sAve-to-win, dElete-to-draw, or Resign." ||
           message.starts_with("Time's up, " + name + "!");
  }

  void CheckGame() {
    if (game_.saved_count == 0) return;  // the lists are not set up yet
    // The word length the game took, whatever key gave it.
    if (dictionary_.word_length != game_.word_length) {
      // Four letters give the name "words.4le". The words are kept until the length changes, so
      // the file is not read again at every answer.
      const std::string file =
          settings_.list_directory + "/words." + std::to_string(game_.word_length) + "le";
      if (!ReadDictionary(file, game_.word_length, dictionary_)) Fail("cannot read " + file);
    }
    // While a computer's move is being typed nothing of it is done yet, so the wider checks hold
    // then as at a prompt.
    const InvariantScope scope = AtMovePrompt() || game_.computer_turn.typing
                                     ? InvariantScope::kBetweenMoves
                                     : InvariantScope::kAnyRead;
    const std::string problem = CheckInvariants(game_, dictionary_, scope);
    if (!problem.empty()) Fail(problem);
  }

  void AnswerLine() {
    std::string line;
    // Lines typed before a word length is set are players' names; later ones are minutes.
    if (game_.word_length == 0) {
      line = Name();
    } else if (Chance(0.1)) {
      static constexpr std::string_view kNotMinutes[] = {"", "abc", "1e40", "--2", "  ", "nan"};
      line = kNotMinutes[Below(6)];
    } else {
      // The first proper line gives the study time and later ones the turn time. The bad entries
      // above do not advance the count, so the study time is still to come after one.
      line = minutes_typed_++ == 0 ? settings_.study_minutes : settings_.turn_minutes;
    }
    ScriptKeys(line + (Chance(0.1) ? "\r" : "\n"));
  }

  std::string Name() {
    // Includes an empty name, padded and long ones, and some whose characters take several bytes.
    static constexpr std::string_view kNames[] = {"Ann",
                                                  "Bob",
                                                  "Carmen",
                                                  "Dmitri",
                                                  "Eve",
                                                  "Zoë",
                                                  "Jürgen",
                                                  "李小龍",
                                                  "",
                                                  "Maximiliana",
                                                  "O'Neil",
                                                  "  Lee  ",
                                                  "Ada Lovelace Byron"};
    if (Chance(0.8)) return std::string(kNames[Below(13)]);
    std::string name;
    for (int32_t k = Below(14); k > 0; --k) {
      char key = NonsenseKey();
      // A line end inside the name would finish the line early and leave the rest as answers to
      // the next questions.
      if (key == '\n' || key == '\r') key = 'x';
      name += key;
    }
    return name;
  }

  // The setup questions and the title pages, by the last console line.
  void AnswerSetupKey() {
    const auto& lines = ConsoleLines();
    const std::string_view question = lines.empty() ? std::string_view() : lines.back();
    std::string key;
    // A wrong answer now and then, so that the setup has to cope with one.
    if (Chance(0.05)) {
      key = NonsenseKey();
    } else if (Contains(question, "true color")) {
      // Display 'm' answers 'c' too; PlaySoakGame produces monochrome by having the terminal
      // refuse colour.
      key = EitherCase(settings_.display == 'b' ? 'b' : 'c');
    } else if (Contains(question, "How many players") ||
               Contains(question, "How many computer players")) {
      // One digit is enough, as no game has more than nine players. Both questions take the same
      // number because in a watched game all seats are computers.
      key = static_cast<char>('0' + settings_.player_count);
    } else if (Contains(question, "will the computer play")) {
      key = static_cast<char>('0' + settings_.computers);
    } else if (Contains(question, "How well should the computer play")) {
      key = EitherCase(settings_.strength);
    } else if (Contains(question, "How many letters")) {
      key = static_cast<char>('0' + settings_.word_length);
    } else if (Contains(question, "time limit on moves")) {
      key = EitherCase(settings_.time_limit ? 'y' : 'n');
    } else {
      key = NonsenseKey();  // a title page: any key
    }
    ScriptKeys(key);
  }

  // The board: the message line says what is asked.
  void AnswerBoardKey() {
    const std::string message = ScreenRow(24);
    // Tested before the general move prompt, which is also true here. Only this first prompt
    // counts as a turn and may run out of time.
    if (AtTurnStart()) {
      ++turns_;
      // A word may be left over from a turn that ended before it was typed.
      intended_word_.clear();
      return Send(ChooseMove(), game_.time_limit_on, game_.turn_seconds);
    }
    if (game_.current_player == 0) {
      // The study period.
      return Send(NonsenseKey(), game_.time_limit_on, game_.study_seconds);
    }
    // The question was asked again within the turn, so a new move is drawn and the turn is not
    // counted twice.
    if (AtMovePrompt()) return Send(ChooseMove(), false, 0.0f);
    if (Contains(message, "please type the word")) return TypeWord();
    if (Contains(message, "Please confirm")) return Send(Confirmation(), false, 0.0f);
    if (Contains(message, "Another game with the same players?")) {
      // Does not return, since the question still needs its answer below.
      CheckComputerMove(true);  // the game's last move, before the next game's
    }
    if (Contains(message, "Y or N")) {
      // A yes to another game continues in the same run, and the turn count is not started again.
      return Send(Chance(0.05) ? NonsenseKey() : EitherCase(Chance(0.5) ? 'y' : 'n'), false, 0.0f);
    }
    Send(NonsenseKey(), false, 0.0f);  // "(Strike any key...)" and the like
  }

  // Sometimes lets a timed wait run out first.
  void Send(char key, bool timed, float seconds) {
    const std::string keys(1, key);
    // Waits of more than three seconds are never left to run out. With a limit of 0.6 seconds
    // asked at 10.0, the key arrives at 10.9, which is 0.3 seconds too late.
    if (timed && seconds >= 0.0f && seconds <= 3.0f && Chance(0.15)) {
      ScriptKeysAt(ScriptedSeconds() + seconds + 0.3, keys);
    } else {
      ScriptKeys(keys);
    }
  }

  char Confirmation() {
    // Past the turn limit each confirmation is a yes, so that the resignations go through and the
    // game ends.
    if (turns_ > ResignAfterTurns()) return 'y';
    if (Chance(0.05)) return NonsenseKey();
    return EitherCase(Chance(0.88) ? 'y' : 'n');
  }

  // Long games are ended by resignations.
  int32_t ResignAfterTurns() const {
    // For two players this is 46 turns, for nine it is 102.
    return settings_.marathon ? 400 : 30 + 8 * game_.player_count;
  }

  // The words of player p's current ladder (none when he has none).
  std::vector<std::string> LadderWords(int32_t p) const {
    const PlayerRecord& player = game_.players[p];
    std::vector<std::string> words;
    if (std::string_view(player.ladder.text, 11) == "No solution") return words;
    // Stops after 288 characters whatever the length says: 96 words of three letters, or 57 of
    // five.
    for (int32_t k = 0; k < player.ladder_length && (k + 1) * game_.word_length <= 288; ++k) {
      words.push_back(Word(player.ladder.text + k * game_.word_length, game_.word_length));
    }
    return words;
  }

  bool Saved(const std::string& word) const {
    for (int32_t k = 0; k < game_.saved_count; ++k) {
      if (Word(game_.saved_words[k].letters, game_.word_length) == word) return true;
    }
    return false;
  }

  std::string PoolWord() {
    // A drawn index of 0 would read an entry that is no longer in the pool, so an empty pool gives
    // a row of 'q' instead.
    if (game_.word_count == 0) return std::string(static_cast<size_t>(game_.word_length), 'q');
    return Word(game_.word_list[Below(game_.word_count)].letters, game_.word_length);
  }

  std::string AnyOf(const std::vector<std::string>& words) {
    return words.empty() ? PoolWord()
                         : words[static_cast<size_t>(Below(static_cast<int32_t>(words.size())))];
  }

  // A move letter, remembering the word that goes with it.
  char ChooseMove() {
    const int32_t me = game_.current_player;
    // Comes before the marathon moves, so that even those games reach their end.
    if (turns_ > ResignAfterTurns()) return EitherCase('r');
    if (settings_.marathon && Chance(0.95)) return MarathonMove();

    std::vector<std::string> unsaved_mine;
    for (const std::string& word : LadderWords(me)) {
      if (!Saved(word)) unsaved_mine.push_back(word);
    }
    std::vector<std::string> on_others;
    std::vector<std::string> on_everybody;
    for (int32_t p = 1; p <= game_.player_count; ++p) {
      if (p == me || !game_.players[p].in_game) continue;
      for (const std::string& word : LadderWords(p)) {
        // Saved words are left out because a word may not be both saved and deleted, so deleting
        // them cannot harm a ladder.
        if (Saved(word)) continue;
        on_others.push_back(word);
        const auto mine = LadderWords(me);
        // A word on the ladders of both the mover and another player is the kind a draw claim
        // needs.
        if (std::find(mine.begin(), mine.end(), word) != mine.end()) on_everybody.push_back(word);
      }
    }

    // One roll from 0 to 99 picks the kind of move, and each test below takes the share up to its
    // limit. A roll of 40 normally deletes from another's ladder. When the mover's ladder is
    // wholly saved, rolls below 45 claim the win instead.
    const int32_t roll = Below(100);
    if (unsaved_mine.empty() && roll < 45) return EitherCase('w');  // the claim stands
    if (roll < 35) {
      intended_word_ = AnyOf(unsaved_mine);
      // With one word left unsaved, saving it completes the ladder, so half the time the win is
      // claimed along with it.
      return EitherCase(unsaved_mine.size() == 1 && Chance(0.5) ? 'a' : 's');
    }
    if (roll < 55) {
      intended_word_ = AnyOf(on_others);
      return EitherCase('d');
    }
    if (roll < 63) {
      intended_word_ = PoolWord();
      return EitherCase('d');
    }
    // A draw claim needs exactly two players. With more left, rolls from 63 to 68 fall through to
    // the win claim below.
    if (roll < 69 && game_.players_left == 2) {
      // Without a shared word the claim is made with one that cannot cut off both, which tries the
      // failing case.
      intended_word_ = AnyOf(on_everybody.empty() ? on_others : on_everybody);
      return EitherCase('e');
    }
    // Usually a claim made too early, since a finished ladder claims above with its own share.
    if (roll < 72) return EitherCase('w');
    if (roll < 74) return EitherCase('r');
    if (roll < 80) {
      // A word already saved or deleted.
      std::vector<std::string> used;
      for (int32_t k = 0; k < game_.saved_count; ++k) {
        used.push_back(Word(game_.saved_words[k].letters, game_.word_length));
      }
      for (int32_t k = 0; k < game_.deleted_count; ++k) {
        used.push_back(Word(game_.deleted_words[k].letters, game_.word_length));
      }
      intended_word_ = AnyOf(used);
      // The letter 'e' is last in the text, so a range of three leaves the draw claim out when
      // more than two players remain.
      return EitherCase("sdae"[Below(game_.players_left == 2 ? 4 : 3)]);
    }
    if (roll < 88) {
      // Not a word: random letters, the wrong case, or a blank at the end.
      intended_word_ = PoolWord();
      const int32_t how = Below(3);
      for (char& letter : intended_word_) {
        // The three ways exclude each other: 0 replaces the letters, 1 changes the case of about
        // half of them, and 2 leaves the loop without effect and blanks the last letter. The first
        // two may by chance still give a word.
        if (how == 0) letter = static_cast<char>('a' + Below(26));
        if (how == 1 && Chance(0.5)) letter = static_cast<char>(letter - 'a' + 'A');
      }
      if (how == 2) intended_word_.back() = ' ';
      return EitherCase("sdae"[Below(3)]);
    }
    return NonsenseKey();
  }

  // A Save or a Delete of a word on nobody's ladder.
  char MarathonMove() {
    // Taking or saving words that lie on no ladder lets the lists grow long without bringing the
    // game to an end.
    std::vector<std::string> on_ladders;
    for (int32_t p = 1; p <= game_.player_count; ++p) {
      if (!game_.players[p].in_game) continue;
      for (const std::string& word : LadderWords(p)) on_ladders.push_back(word);
    }
    // Late in a game there may be no such word left. After twenty tries the last one drawn is used
    // as it is.
    for (int32_t tries = 0; tries < 20; ++tries) {
      intended_word_ = PoolWord();
      if (!Saved(intended_word_) &&
          std::find(on_ladders.begin(), on_ladders.end(), intended_word_) == on_ladders.end()) {
        break;
      }
    }
    return EitherCase(Chance(0.5) ? 's' : 'd');
  }

  void TypeWord() {
    // No word is remembered when a nonsense key happened to be a move letter, or when the word is
    // asked for a second time.
    std::string keys = intended_word_.empty() ? PoolWord() : intended_word_;
    intended_word_.clear();
    if (Chance(0.05)) {
      for (char& key : keys) {
        if (Chance(0.3)) key = NonsenseKey();
      }
    }
    // A key struck during the pause after the last letter answers the question.
    if (Chance(0.05)) keys += 'y';
    ScriptKeys(keys);
  }

  const SoakGame& settings_;
  GameState& game_;
  Dictionary dictionary_;
  std::mt19937_64 random_;
  int32_t answers_ = 0;
  int32_t turns_ = 0;
  int32_t minutes_typed_ = 0;
  // Chosen together with the move letter and typed when the game asks for the word, one or more
  // reads later.
  std::string intended_word_;
  struct PendingMove {
    // Players count from 1, so 0 means that no move waits to be judged.
    int32_t player = 0;
    char letter = ' ';
    std::string word;
    int32_t save_count = 0;
    int32_t delete_count = 0;
  };
  PendingMove pending_;
  int32_t computer_moves_ = 0;
};

// The normal end leaves the note that replays the deal.
bool PlayedOut(const SoakGame& settings, const GameState& game, const ScriptedStop& stop) {
  return stop.status == kExitNormal &&
         stop.last_words == ReplayNote(game.deal_seed) + (settings.watch ? " --watch" : "");
}

// An empty text when the stop is the one the game was set up for.
std::string JudgeStop(const SoakGame& settings, const GameState& game, const ScriptedStop& stop) {
  // A game played to its end passes whatever ending was planned, because the planned answer may
  // lie beyond its last one.
  const bool played_out = stop.status == kExitNormal && PlayedOut(settings, game, stop) &&
                          !MessageLog().empty() && MessageLog().back() == "Game over; thank you.";
  if (played_out) return "";
  const std::string& words = stop.last_words;
  // Each planned ending has its own last words and exit status, and both must match. A Ctrl-C stop
  // in a game that planned none is a failure.
  const bool expected =
      (settings.planned_end == PlannedEnd::kCtrlC && words == "^C" && stop.status == kExitCtrlC) ||
      (settings.planned_end == PlannedEnd::kKeyboardFailure &&
       words == "Error number KDX04; STOP" && stop.status == kExitError) ||
      (settings.planned_end == PlannedEnd::kNoTextMode && words == "Stop - Program terminated." &&
       stop.status == kExitError) ||
      (settings.planned_end == PlannedEnd::kWordListMissing && words == " " &&
       stop.status == kExitError);
  if (expected) return "";
  std::ostringstream text;
  text << "unexpected stop \"" << words << "\" with status " << stop.status
       << "; last console line \"" << (ConsoleLines().empty() ? "" : ConsoleLines().back())
       << "\", message line \"" << ScreenRow(24) << "\"";
  return text.str();
}

const char* EndingName(PlannedEnd end) {
  switch (end) {
    case PlannedEnd::kPlayedOut:
      return "played out";
    case PlannedEnd::kCtrlC:
      return "Ctrl-C";
    case PlannedEnd::kKeyboardFailure:
      return "keyboard failure";
    case PlannedEnd::kNoTextMode:
      return "no text mode";
    case PlannedEnd::kWordListMissing:
      return "word list missing";
  }
  return "?";
}

}  // namespace

// Parts of messages that show which rarer situations a game has passed through. The list is built
// at the first call and handed out by reference.
const std::vector<std::string>& SoakMoments() {
  static const std::vector<std::string> moments = {"you win!  An optimal",
                                                   "no solution yet; you are out",
                                                   "you are the only one left",
                                                   "I'm sorry, but you're out",
                                                   "would knock ALL players out",
                                                   "thus drawing the game",
                                                   "failed to cut off both",
                                                   "Nobody is left",
                                                   "Time's up",
                                                   "Wrong number of letters",
                                                   "Not a word",
                                                   "already saved",
                                                   "already deleted",
                                                   "error on response",
                                                   "Winning solution optimal",
                                                   "Last shown solution is globally optimal",
                                                   "list is full",
                                                   "No room for more"};
  return moments;
}

// The same seed, index and directories give the same game, so one game of a run can be played
// again alone. The order of the draws is part of this: a new draw in the middle changes all
// settings after it.
SoakGame DrawSoakGame(uint64_t run_seed, int64_t index, const std::string* list_directories,
                      int32_t list_directory_count, const std::string& empty_directory) {
  // A seed sequence works in units of 32 bits, so both numbers are handed over in halves;
  // otherwise their upper halves would be lost.
  std::seed_seq seeds{static_cast<uint32_t>(run_seed), static_cast<uint32_t>(run_seed >> 32),
                      static_cast<uint32_t>(index), static_cast<uint32_t>(index >> 32)};
  std::mt19937_64 random(seeds);
  auto below = [&](int32_t count) {
    return std::uniform_int_distribution<int32_t>(0, count - 1)(random);
  };
  SoakGame settings;
  settings.seed = random();
  // Mostly two to four players; all nine now and then.
  static constexpr int32_t kPlayerCounts[] = {1, 2, 2, 2, 3, 3, 3, 4, 4, 5, 6, 7, 8, 9};
  settings.player_count = kPlayerCounts[below(14)];
  settings.word_length = 3 + below(3);
  settings.display = "cbm"[below(3)];
  settings.time_limit = below(3) == 0;
  static constexpr const char* kMinutes[] = {"0", "0.01", " 0.02 ", "0.05", "-1", "1", "2.5"};
  settings.study_minutes = kMinutes[below(7)];
  settings.turn_minutes = kMinutes[below(7)];
  settings.list_directory = list_directories[below(list_directory_count)];
  settings.clock_hundredths = below(24 * 60 * 60 * 100);
  // Of a hundred games about four end by Ctrl-C, two by a keyboard failure, one without a text
  // mode and one without its word list.
  const int32_t ending = below(100);
  if (ending < 4) {
    settings.planned_end = PlannedEnd::kCtrlC;
  } else if (ending < 6) {
    settings.planned_end = PlannedEnd::kKeyboardFailure;
  } else if (ending < 7) {
    settings.planned_end = PlannedEnd::kNoTextMode;
  } else if (ending < 8) {
    settings.planned_end = PlannedEnd::kWordListMissing;
    settings.list_directory = empty_directory;
  }
  // Drawn for every game but used by only two of the endings.
  settings.end_at_answer = 1 + below(60);
  settings.marathon = below(20) == 0;
  // A third of the games have computer seats, one in ten is watched.
  if (settings.player_count >= 2 && below(3) == 0) {
    // At least one seat stays human: with four players, one to three are computers.
    settings.computers = 1 + below(settings.player_count - 1);
    settings.strength = "emh"[below(3)];
  }
  // Comes after the other draws because it overrides them. All seats become computers, so nobody
  // is there to be timed or to play a marathon.
  if (below(10) == 0) {
    settings.watch = true;
    settings.player_count = 2 + below(8);
    settings.computers = settings.player_count;
    settings.time_limit = false;
    settings.marathon = false;
  }
  if (settings.computers > 0 && below(4) == 0) settings.computer_pace = 0.5f;
  return settings;
}

std::string Describe(const SoakGame& settings) {
  std::ostringstream text;
  text << settings.player_count << " players, " << settings.word_length << " letters, display "
       << settings.display << ", ";
  if (settings.time_limit) {
    text << "study '" << settings.study_minutes << "' turn '" << settings.turn_minutes << "' min";
  } else {
    text << "untimed";
  }
  if (settings.marathon) text << ", marathon";
  if (settings.watch) {
    text << ", all computers (watched)";
  } else if (settings.computers > 0) {
    text << ", " << settings.computers << " computers '" << settings.strength << "'";
  }
  if (settings.computer_pace > 0.0f) text << " paced";
  text << ", lists " << settings.list_directory << ", planned " << EndingName(settings.planned_end);
  if (settings.planned_end == PlannedEnd::kCtrlC ||
      settings.planned_end == PlannedEnd::kKeyboardFailure) {
    text << " at answer " << settings.end_at_answer;
  }
  return text.str();
}

SoakOutcome PlaySoakGame(const SoakGame& settings) {
  SoakOutcome outcome;
  // The process stays in this directory afterwards. The directory is used again by name when the
  // dictionary is read, so it should be an absolute path.
  if (chdir(settings.list_directory.c_str()) != 0) {
    outcome.failure = "cannot enter " + settings.list_directory;
    return outcome;
  }

  // Comes before the settings below, so that they start from a terminal without traces of the last
  // game.
  ResetScriptedTerminal();
  if (settings.display == 'm') AcceptTextModes(false, true);
  // Comes second so that it also overrides the monochrome display.
  if (settings.planned_end == PlannedEnd::kNoTextMode) AcceptTextModes(false, false);
  const int32_t clock = settings.clock_hundredths;
  // Splits hundredths of a second into hours, minutes, seconds and the rest: 4567890 gives 12, 41,
  // 18 and 90.
  SetScriptedClock(clock / 360000, clock / 6000 % 60, clock / 100 % 60, clock % 100);

  auto game = std::make_unique<GameState>();
  game->computer_pace_seconds = settings.computer_pace;
  RandomPlayer player(settings, *game);
  // The hook refers to a local variable, so it must be taken out again before this function
  // returns.
  SetReadHook([&player](ScriptedRead read) { player.Answer(read); });
  try {
    GameOptions options;
    options.watch = settings.watch;
    options.record = false;
    RunGame(*game, options);
  } catch (const ScriptedStop& stop) {
    outcome.failure = JudgeStop(settings, *game, stop);
    const bool played_out = PlayedOut(settings, *game, stop);
    outcome.ending = played_out ? "game over" : stop.last_words;
    if (outcome.failure.empty() && played_out) {
      // The last board stays checkable.
      outcome.failure = CheckInvariants(*game, player.dictionary(), InvariantScope::kAnyRead);
      if (outcome.failure.empty()) outcome.failure = player.CheckLastComputerMove();
    }
  } catch (const ScriptExhausted& exhausted) {
    // The game wanted input although the hook had its chance to give some.
    outcome.failure = "the game waited for " + exhausted.waiting_for + " after its script";
  } catch (const SoakFailure& failure) {
    outcome.failure = failure.what;
  }
  // Stands after the handlers, so that it is reached after any of these endings.
  SetReadHook(nullptr);
  // Each moment is noted once for a game, however often its message appeared, and failed games are
  // searched too.
  for (const std::string& moment : SoakMoments()) {
    const auto& log = MessageLog();
    if (std::any_of(log.begin(), log.end(),
                    [&](const std::string& line) { return Contains(line, moment); })) {
      outcome.moments.push_back(moment);
    }
  }
  outcome.passed = outcome.failure.empty();
  outcome.answers = player.answers();
  outcome.turns = player.turns();
  outcome.computer_moves = player.computer_moves();
  return outcome;
}

}  // namespace lockup::testing

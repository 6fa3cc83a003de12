/*
 * Builds game states for turn tests and reads their lists, ladders and messages back as plain
 * strings. GameReadyForTurns fills in the dictionary, start word and players first, then runs the
 * game's own setup and ladder searches on them; SetLadder can replace a ladder afterwards. The log
 * checks read the scripted terminal's messages, which are not held in the game state.
 */
#include "tests/support/turn_scenarios.h"

#include "game/list_setup.h"
#include "game/player_ladders.h"
#include "screen/terminal_scripted.h"
#include "tests/support/game_fixtures.h"

namespace lockup::testing {

namespace {

std::string JoinedWords(const WordField* list, int32_t count, int32_t word_length) {
  std::string words;
  for (int32_t k = 0; k < count; ++k) {
    if (k > 0) words += ' ';
    words += Letters(list[k], word_length);
  }
  return words;
}

}  // namespace

std::unique_ptr<GameState> GameReadyForTurns(int32_t word_length,
                                             std::initializer_list<std::string_view> dictionary,
                                             std::string_view start_word,
                                             const std::vector<PlayerSetup>& players) {
  ResetScriptedTerminal();
  auto game = std::make_unique<GameState>();
  SetDictionary(*game, word_length, dictionary);
  game->player_count = static_cast<int32_t>(players.size());
  game->start_word = Word(start_word);
  int32_t p = 0;
  for (const PlayerSetup& setup : players) {
    // Players are numbered from 1, so this loop leaves entry 0 alone.
    PlayerRecord& record = game->players[++p];
    record.name_length = static_cast<int32_t>(setup.name.size());
    // The name has to fit the field: copy writes all its letters and no closing null, and
    // name_length tells where it ends.
    setup.name.copy(record.name, setup.name.size());
    record.target_word = Word(setup.target);
  }
  SetPlayerFlags(*game);
  SetUpLists(*game);
  for (p = 1; p <= game->player_count; ++p) {
    SearchPlayerLadder(*game, p);
    PlayerRecord& record = game->players[p];
    record.dealt_ladder = record.ladder;
    record.dealt_ladder_length = record.ladder_length;
  }
  game->players_left = game->player_count;
  game->current_player = 1;
  return game;
}

std::unique_ptr<GameState> CatGame(const std::vector<PlayerSetup>& players) {
  // cat reaches dog as cat cot cog dog or cat cot dot dog; both pass through cot, so losing it
  // cuts dog off.
  return GameReadyForTurns(3, {"cab", "cat", "cog", "cot", "dog", "dot", "hat", "zap"}, "cat",
                           players);
}

void SetLadder(GameState& game, int32_t player, std::initializer_list<std::string_view> words) {
  PlayerRecord& record = game.players[player];
  record.ladder = LadderText{};
  int32_t at = 0;
  for (std::string_view word : words) {
    // The words stand without separators: cat, cot and cog become catcotcog. Each word needs at
    // least word_length letters, or the read would run past its end.
    for (int32_t k = 0; k < game.word_length; ++k) record.ladder.text[at++] = word[k];
  }
  record.ladder_length = static_cast<int32_t>(words.size());
}

std::string LadderWords(const GameState& game, const LadderText& ladder, int32_t length) {
  // Such a text holds a message instead of words, so it must not be cut into words below.
  if (IsNoSolution(ladder)) return "";
  std::string words;
  for (int32_t k = 1; k <= LadderWordCount(length, game.word_length); ++k) {
    if (k > 1) words += ' ';
    words += LadderWord(ladder, game.word_length, k);
  }
  return words;
}

std::string CurrentLadder(const GameState& game, int32_t player) {
  const PlayerRecord& record = game.players[player];
  return LadderWords(game, record.ladder, record.ladder_length);
}

std::string SaveListWords(const GameState& game, int32_t player) {
  const PlayerRecord& record = game.players[player];
  return JoinedWords(record.save_list, record.save_count, game.word_length);
}

std::string DeleteListWords(const GameState& game, int32_t player) {
  const PlayerRecord& record = game.players[player];
  return JoinedWords(record.delete_list, record.delete_count, game.word_length);
}

std::string SavedWords(const GameState& game) {
  return JoinedWords(game.saved_words, game.saved_count, game.word_length);
}

std::string DeletedWords(const GameState& game) {
  return JoinedWords(game.deleted_words, game.deleted_count, game.word_length);
}

std::string WordPool(const GameState& game) {
  std::string words;
  for (int32_t k = 0; k < game.word_count; ++k) {
    if (k > 0) words += ' ';
    words += std::string(game.word_list[k].letters, static_cast<size_t>(game.word_length));
  }
  return words;
}

std::string MessageLogText() {
  std::string text;
  for (const std::string& line : MessageLog()) text += "  [" + line + "]\n";
  return text;
}

::testing::AssertionResult LogShowsInOrder(const std::vector<std::string>& expected) {
  const auto& log = MessageLog();
  size_t at = 0;
  for (const std::string& wanted : expected) {
    while (at < log.size() && log[at] != wanted) ++at;
    if (at == log.size()) {
      return ::testing::AssertionFailure()
             << "missing, or out of order: [" << wanted << "]\nmessages shown:\n"
             << MessageLogText();
    }
    // Stepping past the match means a message wanted twice must have been shown twice: A, A is
    // found in A B A but not in A B.
    ++at;
  }
  return ::testing::AssertionSuccess();
}

bool LogHas(std::string_view message) {
  for (const std::string& line : MessageLog()) {
    // Whole lines are compared; a longer message that merely contains the text does not count.
    if (line == message) return true;
  }
  return false;
}

void RecordMessagesAtKeyReads(const GameState& game, std::vector<std::string>& messages) {
  // The hook keeps references, so the game and the vector must outlive the key reads that follow.
  SetReadHook([&game, &messages](ScriptedRead) {
    std::string message(game.board_message, static_cast<size_t>(game.board_message_length));
    // Only the last record is compared: a message standing over several reads is kept once, but A,
    // B, A gives three records.
    if (messages.empty() || messages.back() != message) messages.push_back(std::move(message));
  });
}

}  // namespace lockup::testing

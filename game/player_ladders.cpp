/*
 * Runs the ladder search from the start word to a player's target, over the dictionary or another
 * list, and writes the answer as text where the caller wants it. The searches share the game's one
 * search workspace, so they must run one at a time.
 */
#include "game/player_ladders.h"

#include "game/board_messages.h"
#include "solver/ladder_search.h"

namespace lockup {

bool IsNoSolution(const LadderText& ladder) {
  constexpr std::string_view kNoSolution = "No solution";
  // Compares only the first 11 characters, so whatever follows them in the text doesn't matter.
  return std::string_view(ladder.text, kNoSolution.size()) == kNoSolution;
}

LadderAnswer SearchFromStartWord(GameState& game, int32_t player, WordListView list, int32_t count,
                                 int32_t& result_length, LadderText& result_text) {
  const WordField pair[2] = {game.start_word, game.players[player].target_word};
  // The workspace carries the word length into the search, so it must be set first.
  game.search_workspace.word_length = game.word_length;
  const LadderAnswer answer = LadderSearch(pair, list, count, game.search_workspace);
  WriteLadderText(answer, game.word_length, result_length, result_text);
  return answer;
}

LadderAnswer SearchPlayerLadder(GameState& game, int32_t player) {
  PlayerRecord& record = game.players[player];
  return SearchFromStartWord(game, player, ViewOf(game.word_list), game.word_count,
                             record.ladder_length, record.ladder);
}

void ShowSearchWaitMessage(GameState& game) {
  // Five-letter searches take noticeably longer.
  ShowMessage(game,
              {game.word_length == 5 ? "Working...please be patient." : "Just a moment, please..."},
              BoardWait::kNone);
}

}  // namespace lockup

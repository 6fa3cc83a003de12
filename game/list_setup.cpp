#include "game/list_setup.h"

#include "words/word_arrays.h"

namespace lockup {

void SetPlayerFlags(GameState& game) {
  for (int32_t p = 1; p <= game.player_count; ++p) {
    game.players[p].in_game = true;
    game.players[p].on_ladder_hit = false;
    game.players[p].cut_off = false;
  }
}

void SetUpLists(GameState& game) {
  game.deleted_count = 0;
  game.saved_words[0] = game.start_word;
  for (int32_t p = 1; p <= game.player_count; ++p) {
    game.saved_words[p] = game.players[p].target_word;
  }
  game.saved_count = game.player_count + 1;
  SortWords(game.saved_count, game.saved_words, game.word_length);
  for (int32_t p = 1; p <= game.player_count; ++p) {
    auto& player = game.players[p];
    player.save_list[0] = game.start_word;
    player.save_list[1] = player.target_word;
    player.save_count = 2;
    player.delete_count = 0;
  }
  game.last_move_mark = LastMoveMark{};
}

}  // namespace lockup

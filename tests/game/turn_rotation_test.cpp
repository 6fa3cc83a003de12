/*
 * Checks the order in which turns pass round the table, by taking listed players out of a bare
 * game and noting who is current after each advance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/turn_play.h"

namespace lockup {
namespace {

std::vector<int32_t> TurnsTaken(int32_t player_count, std::vector<int32_t> out, int32_t turns) {
  auto game = std::make_unique<GameState>();
  game->player_count = player_count;
  for (int32_t p = 1; p <= player_count; ++p) game->players[p].in_game = true;
  for (int32_t p : out) game->players[p].in_game = false;
  // Zero stands before the first player, so the first advance tries player 1.
  game->current_player = 0;
  std::vector<int32_t> order;
  for (int32_t k = 0; k < turns; ++k) {
    AdvanceToNextPlayer(*game);
    order.push_back(game->current_player);
  }
  return order;
}

TEST(TurnRotation, PassesOverPlayersOutOfTheGame) {
  struct Case {
    int32_t players;
    std::vector<int32_t> out;
    std::vector<int32_t> order;
  };
  const Case cases[] = {
      {1, {}, {1, 1, 1}},
      {3, {2}, {1, 3, 1, 3}},
      {3, {3}, {1, 2, 1, 2}},
      {3, {1}, {2, 3, 2, 3}},
      {9, {1, 2, 3, 4, 5, 6, 7, 8}, {9, 9}},
      {4, {}, {1, 2, 3, 4, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TurnsTaken(c.players, c.out, static_cast<int32_t>(c.order.size())), c.order)
        << c.players << " players";
  }
}

// One advance from 0 passes 1 and 2 and ends on 3, though 3 is out too: the search must stop
// instead of circling for ever.
TEST(TurnRotation, StopsAfterOneRoundWhenNobodyIsLeft) {
  EXPECT_EQ(TurnsTaken(3, {1, 2, 3}, 1), std::vector<int32_t>{3});
}

}  // namespace
}  // namespace lockup

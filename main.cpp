// LETTER LOCKUP: a hot-seat word-ladder game for one to nine players.
#include <memory>

#include "game/game_driver.h"

int main() {
  // The game state is large (the dictionary, every player's lists and ladders).
  auto game = std::make_unique<lockup::GameState>();
  lockup::RunGame(*game);
}

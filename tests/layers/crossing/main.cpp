#include "game/game_driver.h"
#include "tests/support/game_fixtures.h"

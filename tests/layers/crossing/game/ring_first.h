// Two files of one folder that include each other.
#pragma once
#include "game/ring_second.h"

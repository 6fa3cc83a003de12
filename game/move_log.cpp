/*
 * Appends entries to a fixed table, keeping the earliest once it fills.
 */
#include "game/move_log.h"

namespace lockup {

void AppendToMoveLog(MoveLog& log, const MoveLogEntry& entry) {
  if (log.count >= kMoveLogCapacity) {
    log.full = true;
    return;
  }
  log.entries[log.count++] = entry;
}

}  // namespace lockup

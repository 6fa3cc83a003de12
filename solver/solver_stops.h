// The numbers of the solver's internal stops ("Error number KDXnn; STOP").
#pragma once

#include <cstdint>

namespace lockup {

constexpr int32_t kStopVisitedFull = 1;     // a side's visited list would overflow
constexpr int32_t kStopMeetingLost = 2;     // the meeting word is on no open path
constexpr int32_t kStopFrontierFull = 3;    // one expansion would fill its last row
constexpr int32_t kStopOtherSideFull = 5;   // more open paths than rows
constexpr int32_t kStopVisitedEmpty = 6;    // a lookup in an empty visited list
constexpr int32_t kStopCandidatesFull = 7;  // one head word has over 150 neighbours

}  // namespace lockup

// The `ladder` command's pair lines (splitting and checking a pair of words
// typed by a person) and its check of a whole list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "solver/search_workspace.h"
#include "words/word_types.h"

namespace lockup {

// Splits a line "START TARGET" (blanks or tabs around and between). Returns
// false when the line does not hold exactly two words.
bool SplitPair(std::string_view line, std::string_view& start, std::string_view& target);

// What is wrong with one word of a pair, or an empty text when nothing is:
// its length must be word_length (3 to 5 when word_length is 0), its
// characters a to z, and it must be in the dictionary.
std::string WordProblem(std::string_view word, int32_t word_length, WordListView dictionary,
                        int32_t dictionary_count, std::string_view list_name);

// Whether the game can deal a puzzle from the list: some two of its words
// are joined by a ladder of kShortestPuzzleLadder or more words, as the
// workspace's search finds it. The workspace's word length is the list's.
bool CanDealPuzzle(WordListView dictionary, int32_t dictionary_count, SearchWorkspace& workspace);

}  // namespace lockup

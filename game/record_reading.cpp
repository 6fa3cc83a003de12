/*
 * Parses a record's text back into its fields, strictly in the order the lines must stand, and
 * stops at the first one that does not fit. A single line reader hands out the lines and counts
 * them, so each complaint can carry its line number. The header comes first because the moves
 * depend on it: the seats give the names a move may begin with, and the letters give the length of
 * its word. Reading from a file only adds a size limit and then passes the bytes to the text
 * reader.
 */
#include "game/record_reading.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "game/game_record.h"

namespace lockup {

namespace {

// 1 MiB, checked before memory is set aside for the text.
constexpr size_t kLargestRecord = 1 << 20;

// Takes plain decimal digits only, without sign or blanks. Ten digits cannot overflow 64 bits, so
// the range test can wait until the end: 4294967296 is read in full and then refused against
// UINT32_MAX. `value` may be changed even when the answer is false.
bool ReadNumber(std::string_view text, uint64_t most, uint64_t& value) {
  if (text.empty() || text.size() > 10) return false;
  value = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return false;
    value = value * 10 + static_cast<uint64_t>(digit - '0');
  }
  return value <= most;
}

// Hands out views into the text, which must outlive them. A last line without a newline still
// counts, and a final newline adds no empty line. number() is the line handed out last, so a
// complaint about a missing line uses number() + 1.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}

  bool Next(std::string_view& line) {
    if (at_ >= text_.size()) return false;
    const size_t end = text_.find('\n', at_);
    const size_t stop = end == std::string_view::npos ? text_.size() : end;
    line = text_.substr(at_, stop - at_);
    at_ = stop + 1;
    ++number_;
    return true;
  }
  int32_t number() const { return number_; }

 private:
  std::string_view text_;
  size_t at_ = 0;
  int32_t number_ = 0;
};

// Returns false so that a caller can report and give up in one statement.
bool Fail(RecordProblem& problem, int32_t line, std::string what) {
  problem.line = line;
  problem.what = std::move(what);
  return false;
}

// The value of "key: value" on the next line, which must be that key.
bool Field(LineReader& lines, std::string_view key, std::string& value, RecordProblem& problem) {
  std::string_view line;
  if (!lines.Next(line))
    return Fail(problem, lines.number() + 1, "ends before its " + std::string(key) + " line");
  const std::string prefix = std::string(key) + ": ";
  // substr shortens itself to what is there, so a line shorter than the prefix just compares
  // unequal.
  if (line.substr(0, prefix.size()) != prefix) {
    return Fail(problem, lines.number(), "expected \"" + prefix + "...\"");
  }
  value = std::string(line.substr(prefix.size()));
  return true;
}

// Splits "NAME VERB WORD: outcome" or "NAME hint VERB WORD"; the word is there only for some
// verbs. `what` is set on failure, and the caller adds the line number.
bool ReadMove(std::string_view ruling, const ParsedRecord& record, RecordedMove& move,
              std::string& what) {
  // The names, longest first, so that one that begins another is not taken for it.
  std::vector<std::string> names;
  for (const RecordedSeat& seat : record.seats) names.push_back(seat.name);
  // With players "Ann" and "Ann Lee", the text "Ann Lee ..." also begins with "Ann ", and trying
  // that name first would take "Lee" for the verb.
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  for (const std::string& name : names) {
    if (ruling.substr(0, name.size() + 1) != name + " ") continue;
    std::string_view rest = ruling.substr(name.size() + 1);
    move.player = name;
    // A hint has no outcome after it, so what remains is verb and word; for a move, everything
    // from the first ": " on is cut off first.
    if (rest.substr(0, 5) == "hint ") {
      move.hint = true;
      rest.remove_prefix(5);
    } else {
      const size_t colon = rest.find(": ");
      if (colon == std::string_view::npos) {
        what = "a move without its outcome";
        return false;
      }
      rest = rest.substr(0, colon);
    }
    const size_t blank = rest.find(' ');
    // When there is no blank, `blank` is npos and the verb is all that remains.
    const std::string_view verb = rest.substr(0, blank);
    if (!MoveOfVerb(verb, move.move)) {
      what = "no move \"" + std::string(verb) + "\"";
      return false;
    }
    move.timeout = verb == "timeout";
    if (blank != std::string_view::npos) move.word = std::string(rest.substr(blank + 1));
    // The blank after the verb must be present exactly when the move takes a word, and a word that
    // is present must have the record's number of letters.
    if (TakesWord(move.move) != (blank != std::string_view::npos) ||
        (!move.word.empty() && static_cast<int32_t>(move.word.size()) != record.letters)) {
      what = "the word of the move does not fit it";
      return false;
    }
    move.ruling = std::string(ruling);
    return true;
  }
  what = "the move names no player of the game";
  return false;
}

}  // namespace

bool ReadRecordText(std::string_view text, ParsedRecord& record, RecordProblem& problem,
                    RecordPart part) {
  // Clears what an earlier reading left, since seats, order and moves are appended to. After a
  // failure the record holds whatever was read up to that line.
  record = ParsedRecord{};
  LineReader lines(text);
  std::string_view line;
  // The 26 characters before the format number are checked alone first, so that a foreign file and
  // a record of another format get different messages.
  if (!lines.Next(line) || line.substr(0, 26) != "letter-lockup game record ") {
    return Fail(problem, 1, "not a LETTER LOCKUP game record");
  }
  if (line != kRecordFirstLine) {
    return Fail(problem, 1,
                "a record of format " + std::string(line.substr(26)) + ", not " +
                    std::string(kRecordFirstLine.substr(26)));
  }
  std::string value;
  uint64_t number = 0;
  if (!Field(lines, "date", record.date, problem)) return false;
  if (!Field(lines, "version", value, problem)) return false;
  if (!Field(lines, "seed", value, problem)) return false;
  if (!ReadNumber(value, UINT32_MAX, number)) return Fail(problem, lines.number(), "a bad seed");
  record.seed = static_cast<uint32_t>(number);
  if (!Field(lines, "letters", value, problem)) return false;
  if (!ReadNumber(value, 5, number) || number < 3) {
    return Fail(problem, lines.number(), "words of 3, 4 or 5 letters only");
  }
  record.letters = static_cast<int32_t>(number);
  if (!Field(lines, "word list", value, problem)) return false;
  record.word_list_line = lines.number();
  // Split at the last blank, so the list's name may itself contain blanks but the digest may not.
  const size_t blank = value.rfind(' ');
  if (blank == std::string::npos)
    return Fail(problem, lines.number(), "a word list without its digest");
  record.word_list = value.substr(0, blank);
  record.word_list_digest = value.substr(blank + 1);
  // This value, like the version's, is not kept; the line only has to be there.
  if (!Field(lines, "time limits", value, problem)) return false;
  if (!lines.Next(line)) return Fail(problem, lines.number() + 1, "ends before its players");
  // The daily line is optional, so this line is read without Field and, when it is not the daily
  // one, goes on to be tested as the players line.
  if (line.substr(0, 7) == "daily: ") {
    record.daily = std::string(line.substr(7));
    if (!lines.Next(line)) return Fail(problem, lines.number() + 1, "ends before its players");
  }
  if (line.substr(0, 9) != "players: " || !ReadNumber(line.substr(9), 9, number) || number < 1) {
    return Fail(problem, lines.number(), "expected \"players: \" and 1 to 9");
  }
  const int32_t players = static_cast<int32_t>(number);
  for (int32_t seat = 1; seat <= players; ++seat) {
    if (!Field(lines, "player " + std::to_string(seat), value, problem)) return false;
    // The kind is one word and the name may have blanks: "Ann Lee easy" gives "Ann Lee" and
    // "easy". A blank at 0 would leave the name empty.
    const size_t last_blank = value.rfind(' ');
    if (last_blank == std::string::npos || last_blank == 0) {
      return Fail(problem, lines.number(), "a player without a name or a kind");
    }
    record.seats.push_back({value.substr(0, last_blank), value.substr(last_blank + 1)});
  }
  if (!Field(lines, "order of play", value, problem)) return false;
  record.order_line = lines.number();
  std::istringstream order(value);
  // Indexed by seat number, with slot 0 unused. The range tests below come before seen[number],
  // which keeps the index inside.
  std::vector<bool> seen(static_cast<size_t>(players) + 1, false);
  for (std::string seat; order >> seat;) {
    if (!ReadNumber(seat, static_cast<uint64_t>(players), number) || number < 1 || seen[number]) {
      return Fail(problem, lines.number(), "the order of play is not one of the seats");
    }
    seen[number] = true;
    record.order.push_back(static_cast<int32_t>(number));
  }
  // No repeats, all in range and the right count together make the order a permutation. For two
  // players "2 1" passes, "2 2" fails at the repeat and "2" fails here.
  if (static_cast<int32_t>(record.order.size()) != players) {
    return Fail(problem, lines.number(), "the order of play is not one of the seats");
  }
  if (!Field(lines, "result", record.result, problem)) return false;
  record.result_line = lines.number();
  if (!Field(lines, "ended", record.ended, problem)) return false;
  if (!Field(lines, "moves", value, problem)) return false;
  if (!ReadNumber(value, 100000, number))
    return Fail(problem, lines.number(), "a bad count of moves");
  const int32_t moves = static_cast<int32_t>(number);
  for (int32_t k = 1; k <= moves; ++k) {
    bool more = lines.Next(line);
    // One line saying the log was full may stand before the first move; it is skipped and takes no
    // move number.
    if (more && k == 1 && line.substr(0, 10) == "log full: ") more = lines.Next(line);
    const std::string prefix = "move " + std::to_string(k) + ": ";
    if (!more) return Fail(problem, lines.number() + 1, "ends before \"" + prefix + "...\"");
    if (line.substr(0, prefix.size()) != prefix) {
      return Fail(problem, lines.number(), "expected \"" + prefix + "...\"");
    }
    // The numbering has been checked by now, so a header reading still refuses a record cut short,
    // but leaves `moves` empty.
    if (part == RecordPart::kHeader) continue;
    RecordedMove move;
    move.line = lines.number();
    std::string what;
    if (!ReadMove(line.substr(prefix.size()), record, move, what)) {
      return Fail(problem, lines.number(), what);
    }
    record.moves.push_back(move);
  }
  // Empty lines at the end are let through; anything else means the count of moves was wrong.
  while (lines.Next(line)) {
    if (!line.empty()) return Fail(problem, lines.number(), "more lines than its moves");
  }
  return true;
}

bool ReadRecordFile(const std::string& path, ParsedRecord& record, RecordProblem& problem,
                    RecordPart part) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return Fail(problem, 0, "cannot be read");
  // The size is found by seeking to the end; tellg gives -1 when that fails.
  file.seekg(0, std::ios::end);
  const std::streamoff size = file.tellg();
  if (size < 0) return Fail(problem, 0, "cannot be read");
  if (static_cast<size_t>(size) > kLargestRecord) {
    return Fail(problem, 0, "too large for a game's record");
  }
  file.seekg(0);
  std::string text(static_cast<size_t>(size), '\0');
  file.read(text.data(), size);
  // Cut to the bytes that really arrived, so that no zero bytes from the filling are parsed.
  text.resize(static_cast<size_t>(file.gcount()));
  return ReadRecordText(text, record, problem, part);
}

}  // namespace lockup

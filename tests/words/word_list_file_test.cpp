/*
 * Runs the word list reader on files made for each case and checks the words it stores, the
 * problem it reports and the text made from that problem. ReadContents writes a list into a
 * scratch directory and hands it to ReadFile, which opens it by a relative name, so the
 * ScratchDirectory must still exist during the read. ReadFile puts a marker entry behind the table
 * and checks it after reading; Words adds the check that the list was accepted. Tests that need
 * links, devices, permissions or a small capacity use ReadFile directly, and the stop test calls
 * the reader itself.
 */
#include "words/word_list_file.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/game_fixtures.h"

namespace lockup {
namespace {

using testing::ScratchDirectory;

struct Read {
  WordListReading reading;
  std::vector<std::string> words;  // entries 1 to count, all five characters
  std::string message;             // the headline of a refusal
};

Read ReadFile(const std::string& name, int32_t word_length, int32_t capacity = kWordListCapacity) {
  Read read;
  // One entry more than the reader is told of; it holds the marks that reveal a write past the
  // capacity.
  std::vector<PoolEntry> entries(static_cast<size_t>(capacity) + 1);
  entries[static_cast<size_t>(capacity)] = PoolEntry{{'#', '#', '#', '#', '#'}};
  // No real count is negative, so a count left unset would give no words in the loop below.
  int32_t count = -1;
  read.reading = ReadWordListFile(name, word_length, entries.data(), capacity, count, nullptr);
  // Runs after a refusal as well, so a test can see which words were stored before the bad line.
  for (int32_t k = 0; k < count; ++k) {
    read.words.emplace_back(entries[static_cast<size_t>(k)].letters, kPoolEntryWidth);
  }
  EXPECT_EQ(std::string(entries[static_cast<size_t>(capacity)].letters, kPoolEntryWidth), "#####")
      << name << ": written past the capacity";
  const WordListMessage message = DescribeWordListProblem(read.reading, name, capacity);
  if (message.line_count > 0) read.message = message.Line(message.headline);
  return read;
}

// The scratch directory ends with this call, which is fine for the result because Read holds the
// words and the message as strings of its own.
Read ReadContents(int32_t word_length, const std::string& contents) {
  ScratchDirectory scratch;
  scratch.WriteFile("list.txt", contents);
  return ReadFile("list.txt", word_length);
}

std::vector<std::string> Words(int32_t word_length, const std::string& contents) {
  const Read read = ReadContents(word_length, contents);
  // EXPECT and not ASSERT: ASSERT returns without a value, which does not compile in a function
  // that returns one.
  EXPECT_EQ(read.reading.problem, WordListProblem::kNone) << read.message;
  return read.words;
}

TEST(ReadWordListFile, AcceptsEitherLineEndAndALastLineWithout) {
  // Entries are five characters wide, so a word of three letters comes back with two blanks.
  const std::vector<std::string> expected = {"ant  ", "bee  ", "cat  "};
  EXPECT_EQ(Words(3, "ant\nbee\ncat\n"), expected);
  EXPECT_EQ(Words(3, "ant\r\nbee\r\ncat\r\n"), expected);
  EXPECT_EQ(Words(3, "ant\r\nbee\ncat"), expected);
  // The last return has no newline behind it and must not end up in the entry.
  EXPECT_EQ(Words(3, "ant\nbee\ncat\r"), expected);
}

TEST(ReadWordListFile, IgnoresCharactersAfterTheWordUpToTheLineLimit) {
  // With word length 4 the keys are abcd, abce and abcf, which ascend as the reader demands; the
  // tails hold letters, a blank, a tab and a digit.
  EXPECT_EQ(Words(4, "abcdef\nabce x\nabcf\t9\r\n"),
            (std::vector<std::string>{"abcd ", "abce ", "abcf "}));
  EXPECT_EQ(Words(3, "ant\r\r\nbee"), (std::vector<std::string>{"ant  ", "bee  "}));
  // Exactly at the limit of 4096: three letters and 4093 more characters, the newline not counted.
  const std::string longest = "ant" + std::string(kLongestWordListLine - 3, 'x');
  EXPECT_EQ(Words(3, longest + "\nbee\n"), (std::vector<std::string>{"ant  ", "bee  "}));
}

TEST(ReadWordListFile, AnEmptyFileGivesNoWords) {
  EXPECT_TRUE(Words(5, "").empty());
}

TEST(ReadWordListFile, FindsTheLengthFromTheFirstLineWhenAskedTo) {
  // Length 0 asks the reader to find it: the letters of "cat x" end at the blank, which gives 3.
  const Read read = ReadContents(0, "cat x\r\ncot\ndog\n");
  EXPECT_EQ(read.reading.problem, WordListProblem::kNone);
  EXPECT_EQ(read.reading.word_length, 3);
  EXPECT_EQ(read.words, (std::vector<std::string>{"cat  ", "cot  ", "dog  "}));
  EXPECT_EQ(ReadContents(0, "crane").reading.word_length, 5);
  const std::string refused =
      "Bad word list file list.txt, line 1: not a word of 3, 4 or 5 "
      "letters a to z.";
  // Six letters, two letters and none at all get the same text, since without a length from the
  // first line nothing after it can be read.
  EXPECT_EQ(ReadContents(0, "sixers\n").message, refused);
  EXPECT_EQ(ReadContents(0, "at\n").message, refused);
  EXPECT_EQ(ReadContents(0, "\ncat\n").message, refused);
}

TEST(ReadWordListFile, AFullTableIsAcceptedAndOneLineMoreIsRefused) {
  std::string contents;
  for (int32_t k = 0; k < kWordListCapacity + 1; ++k) {
    // The letters count in base 26 with the last one fastest, so the words ascend without repeats:
    // k = 0 gives aaa, k = 27 gives abb and k = 5800 gives ipc.
    const char word[] = {static_cast<char>('a' + k / (26 * 26) % 26),
                         static_cast<char>('a' + k / 26 % 26), static_cast<char>('a' + k % 26),
                         '\n'};
    contents.append(word, sizeof word);
    // At this point the table is exactly full and must be accepted; the loop then adds the one
    // line too many.
    if (k + 1 == kWordListCapacity) {
      ASSERT_EQ(Words(3, contents).size(), static_cast<size_t>(kWordListCapacity));
    }
  }
  const Read read = ReadContents(3, contents);
  EXPECT_EQ(read.message, "Bad word list file list.txt, line 5801: more than 5800 words.");
  EXPECT_EQ(read.words.size(), static_cast<size_t>(kWordListCapacity));
}

TEST(ReadWordListFile, RefusesABadListNamingTheLine) {
  struct Case {
    const char* name;
    int32_t word_length;
    std::string contents;
    std::string message;
  };
  const std::string bad4 = "Bad word list file list.txt, line ";
  const std::string not_a_word = ": not a word of 4 letters a to z.";
  const std::string out_of_order = ": out of order or repeated.";
  const std::string too_long = ": longer than 4096 characters.";
  // The line over the limit is cake and 4093 blanks, 4097 bytes in all. The zero byte case passes
  // its length, 10, because a string made from the literal alone would stop at the zero. The
  // 100000 zero bytes are reported as no word although they also exceed the limit: wrong letters
  // are found first, while the megabyte of x starts with valid letters and is refused for its
  // length.
  const Case cases[] = {
      {"capital letter", 4, "bake\nCake\n", bad4 + "2" + not_a_word},
      {"digit", 4, "bak3\n", bad4 + "1" + not_a_word},
      {"too short", 4, "bake\ncak\nlake\n", bad4 + "2" + not_a_word},
      {"too short before the return", 4, "bake\r\ncak\r\n", bad4 + "2" + not_a_word},
      {"empty line", 4, "bake\n\ncake\n", bad4 + "2" + not_a_word},
      {"blank inside", 4, "ba e\n", bad4 + "1" + not_a_word},
      {"byte above 127", 4, "bake\ncaf\xc3\xa9\n", bad4 + "2" + not_a_word},
      {"zero byte", 4, std::string("bake\nca\0e\n", 10), bad4 + "2" + not_a_word},
      {"last line without end", 4, "bake\ncak", bad4 + "2" + not_a_word},
      {"repeated", 4, "bake\ncake\ncake\n", bad4 + "3" + out_of_order},
      {"descending", 4, "bake\nlake\ncake\n", bad4 + "3" + out_of_order},
      {"same first letters", 3, "cats\ncatz\n", bad4 + "2" + out_of_order},
      {"one byte over the line limit", 4,
       "bake\ncake" + std::string(kLongestWordListLine - 3, ' ') + "\n", bad4 + "2" + too_long},
      {"a megabyte line", 4, "bake\n" + std::string(1 << 20, 'x'), bad4 + "2" + too_long},
      {"zero bytes only", 4, std::string(100000, '\0'), bad4 + "1" + not_a_word},
  };
  for (const Case& c : cases) {
    const Read read = ReadContents(c.word_length, c.contents);
    EXPECT_EQ(read.message, c.message) << c.name;
  }
}

TEST(ReadWordListFile, AMissingFileGivesTheNotFoundText) {
  ScratchDirectory scratch;
  // A link whose target does not exist must read as a missing file, though the link itself is
  // there.
  std::filesystem::create_symlink("gone", scratch.path() / "linked.txt");
  for (const char* name : {"missing.txt", "linked.txt"}) {
    const Read read = ReadFile(name, 3);
    EXPECT_EQ(read.reading.problem, WordListProblem::kNotFound) << name;
    const WordListMessage message = DescribeWordListProblem(read.reading, name, 5800);
    std::vector<std::string> lines;
    for (int32_t k = 0; k < message.line_count; ++k) lines.emplace_back(message.Line(k));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "",
                         "Word lists not found in current drive and directory.",
                         "Please set current drive and directory to drive and directory ",
                         "containing game program and word list files, then restart program.",
                         "",
                     }));
    EXPECT_EQ(read.message, "Word lists not found in current drive and directory.");
    // Tells the caller that the text lacks the file's name, so that it can add the name itself.
    EXPECT_FALSE(message.names_the_file);
  }
}

// A file that may never end, or one that is not there to be read, is
// refused before a byte of it is read, whatever its name leads to.
TEST(ReadWordListFile, RefusesWhatIsNotARegularFileNamingWhatItIs) {
  ScratchDirectory scratch;
  // Nothing writes to this FIFO, so an ordinary blocking open for reading would wait without end.
  ASSERT_EQ(mkfifo("fifo.4le", 0600), 0);
  const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socket_path = (scratch.path() / "socket.4le").string();
  // Strictly less, because the path needs a zero byte behind it: copy adds none, and the zeroed
  // address supplies it.
  ASSERT_LT(socket_path.size(), sizeof address.sun_path);
  socket_path.copy(address.sun_path, socket_path.size());
  // Binding is what creates socket.4le in the directory.
  ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  std::filesystem::create_symlink("/dev/zero", scratch.path() / "zero.4le");
  std::filesystem::create_directory(scratch.path() / "folder.4le");
  // The link points to itself, so following it fails with ELOOP.
  std::filesystem::create_symlink("loop.4le", scratch.path() / "loop.4le");

  struct Case {
    const char* name;
    std::string message;
  };
  const Case cases[] = {
      {"fifo.4le", "Bad word list file fifo.4le: a FIFO, not a regular file."},
      {"socket.4le", "Bad word list file socket.4le: a socket, not a regular file."},
      {"zero.4le", "Bad word list file zero.4le: a character device, not a regular file."},
      {"/dev/null", "Bad word list file /dev/null: a character device, not a regular file."},
      // The game's own text for other failures to open, kept for a directory.
      {"folder.4le", "General error opening wordlist file, err # " + std::to_string(EISDIR)},
      {"loop.4le", "General error opening wordlist file, err # " + std::to_string(ELOOP)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadFile(c.name, 4).message, c.message) << c.name;
  }
  close(listening);
}

TEST(ReadWordListFile, AnUnreadableFileGivesTheGeneralError) {
  ScratchDirectory scratch;
  scratch.WriteFile("list.txt", "ant\n");
  chmod("list.txt", 0);
  // A process running as root can read the file in spite of mode 0, and the expected error would
  // then not occur.
  if (access("list.txt", R_OK) == 0) GTEST_SKIP() << "running with the right to read anything";
  EXPECT_EQ(ReadFile("list.txt", 3).message,
            "General error opening wordlist file, err # " + std::to_string(EACCES));
}

TEST(ReadWordListFile, AReadFailureGivesTheReadErrorWithItsNumber) {
  // Reading this process's own memory at address 0 fails with an I/O error.
  ASSERT_EQ(access("/proc/self/mem", R_OK), 0);
  EXPECT_EQ(ReadFile("/proc/self/mem", 3, 4).message,
            "Error reading dictionary file, error # " + std::to_string(EIO));
}

TEST(ReadWordListFile, NeverWritesPastTheCapacityGiven) {
  ScratchDirectory scratch;
  scratch.WriteFile("list.txt", "ant\nbee\ncat\ndog\n");
  // Four lines for three places: the fourth must be refused before it is stored, or it would
  // overwrite ReadFile's marks.
  const Read read = ReadFile("list.txt", 3, 3);
  EXPECT_EQ(read.message, "Bad word list file list.txt, line 4: more than 3 words.");
  EXPECT_EQ(read.words.size(), 3u);
}

// The check is called before each read: a stop asked for while a long file
// is read is seen before the next block of it.
int stop_checks = 0;
// Takes no arguments and returns nothing, so the count has to live outside it, and a test must set
// it to 0 before reading.
void CountStopCheck() {
  ++stop_checks;
}

TEST(ReadWordListFile, LooksForAStopBeforeEveryRead) {
  ScratchDirectory scratch;
  std::string contents;
  for (char a = 'a'; a <= 'z'; ++a) {
    for (char b = 'a'; b <= 'z'; ++b) {
      // The words run aaa, aba, aca up to zza, in ascending order; the 2000 blanks make the file
      // long while a line stays under the 4096 limit.
      contents += std::string{a, b, 'a'} + std::string(2000, ' ') + "\n";
    }
  }
  scratch.WriteFile("list.txt", contents);  // 676 lines, about 1.3 MB
  PoolEntry entries[kWordListCapacity];
  int32_t count = 0;
  stop_checks = 0;
  const WordListReading reading =
      ReadWordListFile("list.txt", 3, entries, kWordListCapacity, count, CountStopCheck);
  EXPECT_EQ(reading.problem, WordListProblem::kNone);
  EXPECT_EQ(count, 676);
  // 676 lines of 2004 bytes are 1,354,704 bytes, which holds 20 whole blocks of 65536, so a single
  // check at the start would not be enough.
  EXPECT_GE(stop_checks, static_cast<int>(contents.size() / 65536));
}

TEST(DescribeWordListProblem, ShowsControlCharactersOfTheNameAsQuestionMarks) {
  WordListReading reading;
  reading.problem = WordListProblem::kOutOfOrder;
  reading.line_number = 2;
  const WordListMessage message =
      DescribeWordListProblem(reading, "a\x1b[31mred\n.4le", kWordListCapacity);
  // The escape byte and the newline become one question mark apiece and the printable "[31m"
  // stays, so a file name can neither colour the terminal nor break the message in two.
  EXPECT_EQ(message.Line(0),
            "Bad word list file a?[31mred?.4le, line 2: out of order or repeated.");
}

}  // namespace
}  // namespace lockup

// The terminal services over ncurses, for the game itself.
//
// The screen's contents live in a ScreenGrid, written by the game's calls;
// curses is brought up to date from it whenever the game waits (a key read,
// a pause, a typed line, a clock read) or writes a console line, so a board
// under construction is never shown half drawn. The grid also lets a resized
// window be drawn whole again, and it is what stays readable after the end:
// every stop leaves full-screen mode first and then prints the last screen's
// text and the stop's own words on the normal screen.
//
// Signals (SIGTERM, SIGHUP, SIGINT) only set a flag; the next wait notices it
// and leaves through StopProgram. Ctrl-C itself arrives as key 3 in raw mode.
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "screen/cell_style.h"
#include "screen/local_clock.h"
#include "screen/screen_grid.h"
#include "screen/terminal.h"
#include "screen/text_cells.h"
#include "words/program_stops.h"

namespace lockup {

namespace {

// A lone Escape is told from the start of a key's escape sequence this soon.
constexpr int kEscapeDelayMilliseconds = 25;
// The longest a pause or a line read waits before looking at the signals.
constexpr int kPauseMilliseconds = 5;
constexpr int kLineWaitMilliseconds = 20;
constexpr int32_t kEnter = 13;
constexpr int32_t kBackspace = 8;
constexpr int32_t kOtherCharacter = '?';

enum class Stage {
  kNotStarted,  // no text mode asked for yet
  kStarted,     // curses is up, but no text mode was granted yet
  kActive,      // a text mode is in force
  kRefused,     // no text mode can be had; console lines go to standard output
};

struct CursesTerminal {
  Stage stage = Stage::kNotStarted;
  ScreenGrid grid;
  bool grid_changed = true;  // curses does not show the grid as it stands
  bool utf8 = false;
  // Without an alternate screen the board stays on show after the end, so it
  // is not printed a second time.
  bool screen_stays_after_end = false;
  bool line_cursor = false;  // the cursor is shown while a line is typed
  ColourTier tier = ColourTier::kMonochrome;
  ColourPairTable pairs;
  int32_t pairs_available = 0;
  char problem[200] = "No text mode was asked for.";
};

CursesTerminal& Terminal() {
  static CursesTerminal terminal;
  return terminal;
}

volatile std::sig_atomic_t stop_signal = 0;
volatile std::sig_atomic_t window_resized = 0;

extern "C" void NoteStopSignal(int signal_number) {
  stop_signal = signal_number;
}

extern "C" void NoteResize(int) {
  window_resized = 1;
}

// A signal the invoking shell ignores (nohup, a background job) stays ignored.
void CatchSignal(int signal_number, void (*handler)(int)) {
  struct sigaction previous {};
  if (sigaction(signal_number, nullptr, &previous) != 0) return;
  if (previous.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal_number, &action, nullptr);
}

void CheckStopSignal() {
  const int signal_number = stop_signal;
  if (signal_number == 0) return;
  switch (signal_number) {
    case SIGINT:
      StopProgram("^C", kExitSignalBase + signal_number);
    case SIGHUP:
      StopProgram("Stop - Program terminated by SIGHUP.", kExitSignalBase + signal_number);
    default:
      StopProgram("Stop - Program terminated by SIGTERM.", kExitSignalBase + signal_number);
  }
}

void SetProblem(std::string_view text) {
  auto& problem = Terminal().problem;
  const size_t length = text.size() < sizeof problem - 1 ? text.size() : sizeof problem - 1;
  text.copy(problem, length);
  problem[length] = '\0';
}

bool HasString(const char* capability) {
  const char* value = tigetstr(capability);
  return value != nullptr && value != reinterpret_cast<char*>(-1) && value[0] != '\0';
}

void LeaveCurses() {
  auto& terminal = Terminal();
  if (terminal.stage == Stage::kStarted || terminal.stage == Stage::kActive) endwin();
  terminal.stage = Stage::kRefused;
}

void StartCurses() {
  auto& terminal = Terminal();
  terminal.stage = Stage::kRefused;
  std::setlocale(LC_CTYPE, "");  // the character set only; numbers keep their C form
  terminal.utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  CatchSignal(SIGTERM, NoteStopSignal);
  CatchSignal(SIGHUP, NoteStopSignal);
  CatchSignal(SIGINT, NoteStopSignal);
  // Before newterm, so that curses leaves the window size to us.
  CatchSignal(SIGWINCH, NoteResize);

  if (!isatty(STDIN_FILENO)) {
    SetProblem("This game needs a terminal; its standard input is not one.");
    return;
  }
  if (!isatty(STDOUT_FILENO)) {
    SetProblem("This game needs a terminal; its standard output is not one.");
    return;
  }
  const char* type = std::getenv("TERM");
  if (type == nullptr || type[0] == '\0') {
    SetProblem("This game needs a terminal type; TERM is not set.");
    return;
  }
  use_tioctl(TRUE);  // the window's own size, not stale LINES and COLUMNS
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    std::snprintf(terminal.problem, sizeof terminal.problem,
                  "This game needs a full-screen terminal; the type \"%.60s\" is unknown here "
                  "or is not one.",
                  type);
    return;
  }
  set_term(screen);
  terminal.stage = Stage::kStarted;
  if (!HasString("cup")) {
    std::snprintf(terminal.problem, sizeof terminal.problem,
                  "This game needs a terminal that can place text anywhere; \"%.60s\" cannot.",
                  type);
    LeaveCurses();
    return;
  }
  terminal.screen_stays_after_end = !HasString("rmcup");
}

void Activate(TextMode mode) {
  auto& terminal = Terminal();
  const int colours = tigetnum("colors");
  terminal.tier = TierForTerminal(mode == TextMode::kMonochrome, colours > 0 ? colours : 0);
  if (terminal.tier != ColourTier::kMonochrome) {
    start_color();
    terminal.pairs_available =
        COLOR_PAIRS - 1 < kColourPairCapacity ? COLOR_PAIRS - 1 : kColourPairCapacity;
  }
  raw();  // Ctrl-C, Ctrl-Z and Ctrl-S arrive as keys
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  set_escdelay(kEscapeDelayMilliseconds);
  curs_set(0);
  werase(stdscr);
  terminal.grid_changed = true;
  terminal.stage = Stage::kActive;
}

attr_t AttributesOf(const CellLook& look) {
  attr_t attributes = A_NORMAL;
  if (look.bold) attributes |= A_BOLD;
  if (look.reverse) attributes |= A_REVERSE;
  return attributes;
}

void DrawCell(int row, int column, const ScreenCell& cell) {
  auto& terminal = Terminal();
  const CellLook look = LookOfCell(cell.text_colour, cell.background, terminal.tier);
  short pair = 0;
  if (terminal.tier != ColourTier::kMonochrome) {
    bool is_new = false;
    pair = PairForColours(terminal.pairs, look.foreground, look.background,
                          terminal.pairs_available, is_new);
    if (is_new) init_pair(pair, look.foreground, look.background);
  }
  const wchar_t glyph[2] = {static_cast<wchar_t>(GlyphOfCell(cell.character, terminal.utf8)),
                            L'\0'};
  cchar_t shown;
  setcchar(&shown, glyph, AttributesOf(look), pair, nullptr);
  // The bottom-right cell of the window reports an error though it is drawn.
  mvwadd_wch(stdscr, row, column, &shown);
}

// After a resize the whole screen is drawn afresh, as much of it as fits.
void TakeNewWindowSize() {
  window_resized = 0;
  struct winsize size {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  werase(stdscr);
  clearok(curscr, TRUE);
  Terminal().grid_changed = true;
}

// Brings the terminal up to date with the grid.
void ShowGrid() {
  auto& terminal = Terminal();
  if (terminal.stage != Stage::kActive) return;
  if (window_resized != 0) TakeNewWindowSize();
  if (!terminal.grid_changed) return;
  terminal.grid_changed = false;
  const int rows = LINES < kScreenRows ? LINES : kScreenRows;
  const int columns = COLS < kScreenColumns ? COLS : kScreenColumns;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      DrawCell(row, column, terminal.grid.cells[row][column]);
    }
  }
  if (terminal.line_cursor) {
    int column = terminal.grid.cursor_column - 1;
    if (column >= kScreenColumns) column = kScreenColumns - 1;
    wmove(stdscr, terminal.grid.cursor_row - 1, column);
  }
  curs_set(terminal.line_cursor ? 1 : 0);
  wrefresh(stdscr);
}

void MarkChanged() {
  Terminal().grid_changed = true;
}

// The terminal has gone away (or standard input is broken): reads will never
// bring a key again.
bool InputBroken() {
  struct pollfd input {
    STDIN_FILENO, POLLIN, 0
  };
  if (poll(&input, 1, 0) <= 0) return false;
  return (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// The game's code of a key from curses, or 0 for input that is not a key the
// game reads (cursor and function keys, characters beyond ASCII, mouse and
// resize events).
int32_t GameKeyCode(int result, wint_t key) {
  if (result == KEY_CODE_YES) {
    if (key == KEY_ENTER) return kEnter;
    if (key == KEY_BACKSPACE) return kBackspace;
    return 0;
  }
  if (key == L'\n') return kEnter;
  if (key == 0x7F) return kBackspace;
  if (key >= 1 && key < 0x80) return static_cast<int32_t>(key);
  // A letter of another script is still a key struck: it answers a question
  // or fills a letter of a word as a character no word holds.
  if (key >= 0x80 && key <= 0x10FFFF) return kOtherCharacter;
  return 0;
}

void SleepMilliseconds(int milliseconds) {
  const timespec pause{0, milliseconds * 1000000L};
  nanosleep(&pause, nullptr);  // a signal ends it early, which is wanted
}

// Removes the last character of a typed line, on the screen and in the text.
void EraseTypedCharacter(std::string& line) {
  if (line.empty()) return;
  while (!line.empty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80) {
    line.pop_back();
  }
  if (!line.empty()) line.pop_back();
  auto& grid = Terminal().grid;
  if (grid.cursor_column > 1) --grid.cursor_column;
  grid.cells[grid.cursor_row - 1][grid.cursor_column - 1] = ScreenCell{};
  MarkChanged();
}

void EchoTypedCharacter(std::string& line, char32_t character) {
  auto& grid = Terminal().grid;
  // The line stays on its row, with the cursor still on the screen.
  if (grid.cursor_column >= kScreenColumns) {
    beep();
    return;
  }
  char bytes[4];
  line.append(bytes, static_cast<size_t>(EncodeCharacter(character, bytes)));
  WriteGridCharacter(grid, character, kConsoleTextColour, kConsoleBackground);
  MarkChanged();
}

// The longest start of `line` of at most `capacity` bytes that ends on a
// character boundary.
int32_t KeptBytes(const std::string& line, int32_t capacity) {
  if (capacity <= 0) return 0;
  if (static_cast<int32_t>(line.size()) <= capacity) return static_cast<int32_t>(line.size());
  int32_t kept = capacity;
  while (kept > 0 && (static_cast<unsigned char>(line[static_cast<size_t>(kept)]) & 0xC0) == 0x80) {
    --kept;
  }
  return kept;
}

// Without a terminal (never reached by the game, which stops first).
int32_t ReadPlainLine(char* buffer, int32_t capacity) {
  std::string line;
  for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) {
    line += static_cast<char>(c);
  }
  const int32_t kept = KeptBytes(line, capacity);
  line.copy(buffer, static_cast<size_t>(kept));
  return kept;
}

}  // namespace

bool SetTextMode(TextMode mode) {
  auto& terminal = Terminal();
  if (terminal.stage == Stage::kActive) return true;
  if (terminal.stage == Stage::kNotStarted) StartCurses();
  if (terminal.stage != Stage::kStarted) return false;
  if (LINES < kScreenRows || COLS < kScreenColumns) {
    std::snprintf(
        terminal.problem, sizeof terminal.problem,
        "This game needs a terminal of at least 80 columns and 25 rows; this one has %d x %d.",
        COLS, LINES);
    LeaveCurses();
    return false;
  }
  const int colours = tigetnum("colors");
  if (mode == TextMode::kColour && (!has_colors() || colours < 8)) {
    std::snprintf(terminal.problem, sizeof terminal.problem,
                  "The colour mode needs a terminal with at least 8 colours; this one has %d.",
                  colours > 0 ? colours : 0);
    return false;  // the monochrome mode may still do
  }
  Activate(mode);
  return true;
}

std::string_view TextModeProblem() {
  return Terminal().problem;
}

void ClearScreen() {
  ClearGrid(Terminal().grid);
  MarkChanged();
}

void SetTextPosition(int32_t row, int32_t column) {
  MoveGridCursor(Terminal().grid, row, column);
}

void SetTextColour(int32_t colour) {
  Terminal().grid.text_colour = static_cast<int8_t>(colour & 15);
}

void SetBackgroundColour(int32_t colour) {
  Terminal().grid.background = static_cast<int8_t>(colour & 15);
}

void WriteText(std::string_view text) {
  WriteGridText(Terminal().grid, text);
  MarkChanged();
}

void WriteLine(std::string_view text) {
  auto& terminal = Terminal();
  if (terminal.stage != Stage::kActive) {
    LeaveCurses();
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    return;
  }
  WriteGridLine(terminal.grid, text);
  MarkChanged();
  ShowGrid();
}

int32_t ReadLine(char* buffer, int32_t capacity) {
  auto& terminal = Terminal();
  if (terminal.stage != Stage::kActive) return ReadPlainLine(buffer, capacity);
  std::string line;
  terminal.line_cursor = true;
  MarkChanged();
  for (;;) {
    CheckStopSignal();
    ShowGrid();
    wtimeout(stdscr, kLineWaitMilliseconds);
    wint_t key = 0;
    const int result = wget_wch(stdscr, &key);
    if (result == ERR) {
      if (InputBroken()) {
        terminal.line_cursor = false;
        StopInternalError(kStopKeyboardFailed);
      }
      continue;
    }
    const int32_t code = GameKeyCode(result, key);
    if (code == kCtrlCKey) StopCtrlC();
    if (code == kEnter) break;
    if (code == kBackspace) {
      EraseTypedCharacter(line);
      continue;
    }
    if (result == KEY_CODE_YES) continue;
    const auto character = static_cast<char32_t>(key);
    if (GlyphOfCell(character, terminal.utf8) == character && character >= U' ') {
      EchoTypedCharacter(line, character);
    }
  }
  terminal.line_cursor = false;
  WriteGridLine(terminal.grid, "");
  MarkChanged();
  ShowGrid();
  const int32_t kept = KeptBytes(line, capacity);
  line.copy(buffer, static_cast<size_t>(kept));
  return kept;
}

void Bell() {
  if (Terminal().stage == Stage::kActive) {
    beep();
    return;
  }
  std::fputc('\a', stdout);
  std::fflush(stdout);
}

int32_t ReadKeyNoWait(bool& failed) {
  failed = false;
  CheckStopSignal();
  if (Terminal().stage != Stage::kActive) {
    failed = true;
    return 0;
  }
  ShowGrid();
  wtimeout(stdscr, 0);
  for (;;) {
    wint_t key = 0;
    const int result = wget_wch(stdscr, &key);
    if (result == ERR) {
      failed = InputBroken();
      return 0;
    }
    const int32_t code = GameKeyCode(result, key);
    if (code != 0) return code;
  }
}

// Looks at the first key waiting, if any, and puts it back unless it is
// Ctrl-C; a Ctrl-C typed behind other keys is seen at the next key read.
void StopIfAsked() {
  CheckStopSignal();
  if (Terminal().stage != Stage::kActive) return;
  struct pollfd input {
    STDIN_FILENO, POLLIN, 0
  };
  if (poll(&input, 1, 0) <= 0) return;
  ShowGrid();
  wtimeout(stdscr, 0);
  wint_t key = 0;
  const int result = wget_wch(stdscr, &key);
  if (result == ERR) return;
  if (result == OK && key == static_cast<wint_t>(kCtrlCKey)) StopCtrlC();
  if (result == KEY_CODE_YES) {
    ungetch(static_cast<int>(key));
  } else {
    unget_wch(static_cast<wchar_t>(key));
  }
}

ClockReading ReadClock() {
  CheckStopSignal();
  ShowGrid();
  return LocalClockReading();
}

void ShowScreenNow() {
  CheckStopSignal();
  ShowGrid();
}

void PauseBriefly() {
  CheckStopSignal();
  ShowGrid();
  struct pollfd input {
    STDIN_FILENO, POLLIN, 0
  };
  // A key left waiting (a silent pause does not read keys) must not turn the
  // pause into a spin.
  if (Terminal().stage != Stage::kActive || poll(&input, 1, 0) != 0) {
    SleepMilliseconds(kPauseMilliseconds);
  } else {
    poll(&input, 1, kPauseMilliseconds);
  }
  CheckStopSignal();
}

void StopProgram(std::string_view last_words, int status) {
  auto& terminal = Terminal();
  std::string shown;
  if (terminal.stage == Stage::kActive && !terminal.screen_stays_after_end) {
    shown = ShownScreenText(terminal.grid, terminal.utf8);
  }
  LeaveCurses();  // back to the normal screen, echo, line editing and cursor
  std::fwrite(shown.data(), 1, shown.size(), stdout);
  if (last_words.find_first_not_of(' ') != std::string_view::npos) {
    std::fwrite(last_words.data(), 1, last_words.size(), stdout);
    std::fputc('\n', stdout);
  }
  std::fflush(stdout);
  std::exit(status);
}

}  // namespace lockup

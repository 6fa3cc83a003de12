// The terminal services over ncurses, for the game itself.
//
// The screen's contents live in a ScreenGrid, written by the game's calls;
// curses is brought up to date from it whenever the game waits (a key read,
// a pause, a typed line, a clock read) and no key is waiting, so a board
// under construction is never shown half drawn, and each frame reaches the
// terminal in one write or very few. The terminal's bytes are read into a
// buffer of our own and decoded here, not by curses. The grid also lets a resized window be
// drawn whole again, and it is what stays readable after the end: every stop
// leaves full-screen mode first and then prints the last screen's text and
// the stop's own words on the normal screen.
//
// The waits sleep in poll() on the terminal and on a self-pipe: a signal
// handler only notes the signal and writes a byte to the pipe, which wakes
// the wait at once; the wait then stops the run (every signal that would end
// the process), suspends it (SIGTSTP), or draws the screen again (SIGWINCH,
// SIGCONT). Ctrl-C itself arrives as key 3 in raw mode. A terminal that has
// gone away (end of input, an I/O error, a hangup) ends the run as SIGHUP.
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>  // tputs; its capability macros (columns, lines, ...) are no names here
#include <termios.h>
#include <unistd.h>

#include <cerrno>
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

// A lone Escape is told from the start of a key's escape sequence this soon;
// the rest of a sequence or of a UTF-8 character is waited for as long.
constexpr int kEscapeDelayMilliseconds = 25;
// A string sequence (OSC and its kind) is given up on after this many bytes.
constexpr int kLongestEscapeSequence = 512;
constexpr int32_t kEnter = 13;
constexpr int32_t kBackspace = 8;
constexpr int32_t kEscape = 27;
constexpr int32_t kOtherCharacter = '?';
// The largest window curses is told of: one row and one column more than the
// screen, so the screen's last row and column are never the window's own
// (no wrap or scroll at its edge) and a huge window costs no memory. A larger
// window shows the screen in its top left corner all the same.
constexpr int kLargestRows = kScreenRows + 1;
constexpr int kLargestColumns = kScreenColumns + 1;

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
  bool bell_due = false;     // a bell struck while keys were waiting
  ColourTier tier = ColourTier::kMonochrome;
  ColourPairTable pairs;
  int32_t pairs_available = 0;
  char problem[200] = "No text mode was asked for.";
};

CursesTerminal& Terminal() {
  static CursesTerminal terminal;
  return terminal;
}

// Every other signal whose default action ends the process goes through the
// stop routine.
struct StopSignal {
  int number;
  const char* name;
};
constexpr StopSignal kStopSignals[] = {
    {SIGHUP, "SIGHUP"},       {SIGINT, "SIGINT"},   {SIGQUIT, "SIGQUIT"}, {SIGTERM, "SIGTERM"},
    {SIGUSR1, "SIGUSR1"},     {SIGUSR2, "SIGUSR2"}, {SIGALRM, "SIGALRM"}, {SIGPIPE, "SIGPIPE"},
    {SIGVTALRM, "SIGVTALRM"}, {SIGPROF, "SIGPROF"}, {SIGXCPU, "SIGXCPU"}, {SIGXFSZ, "SIGXFSZ"},
};

// Ours: a fault of the program's own (and SIGABRT) cannot go through the stop
// routine; its handler only gives the terminal back, with calls that are safe
// in a signal handler, and the signal then ends the process as it would have.
constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// The terminal's modes before the game changed them, and the bytes that leave
// the full screen (normal colours, the cursor shown, the normal
// screen), both made ready before curses starts.
struct TerminalRestore {
  struct termios modes {};
  bool modes_saved = false;
  char leave_full_screen[256] = {};
  int leave_length = 0;
};
TerminalRestore restore;
// Set while curses has the terminal in its own modes.
volatile std::sig_atomic_t in_full_screen = 0;

volatile std::sig_atomic_t stop_signal = 0;
volatile std::sig_atomic_t window_resized = 0;
volatile std::sig_atomic_t suspend_asked = 0;
volatile std::sig_atomic_t resumed = 0;
// Written by the signal handlers, read by the waits: [0] read end, [1] write.
int wake_pipe[2] = {-1, -1};

extern "C" void NoteSignal(int signal_number) {
  const int saved_errno = errno;
  if (signal_number == SIGWINCH) {
    window_resized = 1;
  } else if (signal_number == SIGTSTP) {
    suspend_asked = 1;
  } else if (signal_number == SIGCONT) {
    resumed = 1;
  } else if (stop_signal == 0) {
    stop_signal = signal_number;
  }
  if (wake_pipe[1] >= 0) {
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(wake_pipe[1], &byte, 1);
  }
  errno = saved_errno;
}

extern "C" void GiveTerminalBackAndDie(int signal_number) {
  if (in_full_screen != 0 && restore.leave_length > 0) {
    [[maybe_unused]] const ssize_t written =
        write(STDOUT_FILENO, restore.leave_full_screen, static_cast<size_t>(restore.leave_length));
  }
  if (restore.modes_saved) tcsetattr(STDIN_FILENO, TCSANOW, &restore.modes);
  // The handler was reset to the default as it was entered (SA_RESETHAND), so
  // the signal raised again ends the process, with its core, as soon as the
  // handler returns and unblocks it.
  raise(signal_number);
}

void CatchFaultSignals() {
  for (const int signal_number : kFaultSignals) {
    struct sigaction action {};
    action.sa_handler = GiveTerminalBackAndDie;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(signal_number, &action, nullptr);
  }
}

extern "C" int KeepRestoreByte(int byte) {
  if (restore.leave_length < static_cast<int>(sizeof restore.leave_full_screen)) {
    restore.leave_full_screen[restore.leave_length++] = static_cast<char>(byte);
  }
  return byte;
}

const char* CapabilityString(const char* name) {
  const char* value = tigetstr(name);
  return value == nullptr || value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

// Ours: curses is told of at most 26 rows (see TellCursesWindowSize) and keeps
// its scroll region to them; a taller window gets its whole height back as the
// scroll region when the game leaves it, or the shell after the game would
// scroll its top rows only. The cursor is saved around it, since setting the
// region moves the cursor home.
void PutWholeWindowScrollRegion(int (*put)(int)) {
  struct winsize size {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row <= kLargestRows) return;
  const char* save = CapabilityString("sc");
  const char* region = CapabilityString("csr");
  const char* back = CapabilityString("rc");
  if (save == nullptr || region == nullptr || back == nullptr) return;
  tputs(save, 1, put);
  tputs(tiparm(region, 0, size.ws_row - 1), 1, put);
  tputs(back, 1, put);
}

// The terminal's own strings for normal colours, a visible cursor, the whole
// window to scroll and the normal screen, kept for the fault handler.
void PrepareTerminalRestore() {
  restore.leave_length = 0;
  for (const char* name : {"sgr0", "cnorm"}) {
    if (const char* value = CapabilityString(name)) tputs(value, 1, KeepRestoreByte);
  }
  PutWholeWindowScrollRegion(KeepRestoreByte);
  if (const char* value = CapabilityString("rmcup")) tputs(value, 1, KeepRestoreByte);
}

extern "C" int PutTerminalByte(int byte);

// After curses has left the full screen.
void GiveBackScrollRegion() {
  PutWholeWindowScrollRegion(PutTerminalByte);
  std::fflush(stdout);
}

// A signal the invoking shell ignores (nohup, a background job) stays ignored.
void CatchSignal(int signal_number) {
  struct sigaction previous {};
  if (sigaction(signal_number, nullptr, &previous) != 0) return;
  if (previous.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal_number, &action, nullptr);
}

void OpenWakePipe() {
  if (wake_pipe[0] >= 0 || pipe(wake_pipe) != 0) return;
  for (const int end : wake_pipe) {
    fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
    fcntl(end, F_SETFD, FD_CLOEXEC);
  }
}

void DrainWakePipe() {
  char bytes[64];
  while (wake_pipe[0] >= 0 && read(wake_pipe[0], bytes, sizeof bytes) > 0) {
  }
}

[[noreturn]] void StopForSignal(int signal_number) {
  if (signal_number == SIGINT) StopProgram("^C", kExitSignalBase + signal_number);
  const char* name = "a signal";
  for (const StopSignal& stop : kStopSignals) {
    if (stop.number == signal_number) name = stop.name;
  }
  char words[64];
  std::snprintf(words, sizeof words, "Stop - Program terminated by %s.", name);
  StopProgram(words, kExitSignalBase + signal_number);
}

void CheckStopSignal() {
  const int signal_number = stop_signal;
  if (signal_number != 0) StopForSignal(signal_number);
}

// The terminal has gone: the window was closed or the link dropped.
[[noreturn]] void StopForHangup() {
  StopForSignal(SIGHUP);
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
  if (terminal.stage == Stage::kStarted || terminal.stage == Stage::kActive) {
    endwin();
    GiveBackScrollRegion();
  }
  in_full_screen = 0;
  terminal.stage = Stage::kRefused;
}

int Bounded(int value, int largest) {
  return value < largest ? value : largest;
}

// Ours: curses is given the window's own size (not stale LINES and COLUMNS),
// bounded, through the environment it reads at its start.
void TellCursesWindowSize() {
  struct winsize size {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
    use_tioctl(TRUE);
    return;
  }
  char row_count[16];
  char column_count[16];
  std::snprintf(row_count, sizeof row_count, "%d", Bounded(size.ws_row, kLargestRows));
  std::snprintf(column_count, sizeof column_count, "%d", Bounded(size.ws_col, kLargestColumns));
  setenv("LINES", row_count, 1);
  setenv("COLUMNS", column_count, 1);
  use_env(TRUE);
  use_tioctl(FALSE);
}

void StartCurses() {
  auto& terminal = Terminal();
  terminal.stage = Stage::kRefused;
  std::setlocale(LC_CTYPE, "");  // the character set only; numbers keep their C form
  terminal.utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  OpenWakePipe();
  for (const StopSignal& stop : kStopSignals) CatchSignal(stop.number);
  // Before newterm, so that curses leaves the window size and the suspending
  // to us.
  CatchSignal(SIGWINCH);
  CatchSignal(SIGTSTP);
  CatchSignal(SIGCONT);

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
  restore.modes_saved = tcgetattr(STDIN_FILENO, &restore.modes) == 0;
  CatchFaultSignals();
  TellCursesWindowSize();
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    std::snprintf(terminal.problem, sizeof terminal.problem,
                  "This game needs a full-screen terminal; the type \"%.60s\" is unknown here "
                  "or is not one.",
                  type);
    return;
  }
  set_term(screen);
  in_full_screen = 1;  // curses has sent the strings that enter it
  terminal.stage = Stage::kStarted;
  if (!HasString("cup")) {
    std::snprintf(terminal.problem, sizeof terminal.problem,
                  "This game needs a terminal that can place text anywhere; \"%.60s\" cannot.",
                  type);
    LeaveCurses();
    return;
  }
  terminal.screen_stays_after_end = !HasString("rmcup");
  PrepareTerminalRestore();
}

void Activate(TextMode mode) {
  auto& terminal = Terminal();
  const int colours = tigetnum("colors");
  // Ours: NO_COLOR, the convention of many programs, draws in monochrome.
  const bool monochrome = mode == TextMode::kMonochrome || NoColourAsked(std::getenv("NO_COLOR"));
  terminal.tier = TierForTerminal(monochrome, colours > 0 ? colours : 0);
  if (terminal.tier != ColourTier::kMonochrome) {
    start_color();
    terminal.pairs_available =
        COLOR_PAIRS - 1 < kColourPairCapacity ? COLOR_PAIRS - 1 : kColourPairCapacity;
  }
  raw();  // Ctrl-C, Ctrl-Z and Ctrl-S arrive as keys
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  meta(stdscr, TRUE);  // the bytes of UTF-8 characters come whole
  typeahead(-1);       // a frame is sent whole, not broken off to look for keys
  curs_set(0);
  werase(stdscr);
  // Until curses has once been left and resumed it sends its buffer at every
  // cursor move; from then on a frame goes out when it is done (and the
  // buffer, sized for a full screen, is full).
  endwin();
  wrefresh(stdscr);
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
    // Ours: bounded, as at the start. Curses cannot be trusted after a
    // failed resize (its memory ran out), so the run ends then.
    if (resizeterm(Bounded(size.ws_row, kLargestRows), Bounded(size.ws_col, kLargestColumns)) ==
        ERR) {
      StopProgram("Stop - the screen could not follow the window's new size.", kExitError);
    }
  }
  PrepareTerminalRestore();  // the fault handler's scroll region follows the window
  werase(stdscr);
  clearok(curscr, TRUE);
  Terminal().grid_changed = true;
}

// Ours: while keys are waiting, the game answers them before the screen is
// drawn again (a pasted flood is drawn once, when it has all been answered);
// a pause draws at once.
enum class Drawing { kUnlessKeysWait, kNow };

bool InputWaiting();

// Brings the terminal up to date with the grid.
void ShowGrid(Drawing drawing) {
  auto& terminal = Terminal();
  if (terminal.stage != Stage::kActive) return;
  if (drawing == Drawing::kUnlessKeysWait && InputWaiting()) return;
  if (window_resized != 0) TakeNewWindowSize();
  if (terminal.bell_due) {
    terminal.bell_due = false;
    beep();
  }
  if (!terminal.grid_changed) return;
  terminal.grid_changed = false;
  const int shown_rows = LINES < kScreenRows ? LINES : kScreenRows;
  const int shown_columns = COLS < kScreenColumns ? COLS : kScreenColumns;
  for (int row = 0; row < shown_rows; ++row) {
    for (int column = 0; column < shown_columns; ++column) {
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

// What a look at the terminal's input found.
enum class InputKind {
  kNothing,    // no input waiting
  kCharacter,  // a character, decoded from UTF-8
  kIgnored,    // an escape sequence or a malformed byte, dropped whole
  kArrow,      // Left or Right, while a replay asks for them: kLeftArrowKey or kRightArrowKey
};

struct TerminalInput {
  InputKind kind = InputKind::kNothing;
  char32_t character = 0;
};

// Ours: every byte the terminal has waiting is taken into this buffer at each
// look at the input, ahead of the keys the game has yet to answer, so that a
// Ctrl-C behind a pasted flood ends the run at once, and so that the screen is
// drawn only once the keys waiting have all been answered.
constexpr int32_t kInputCapacity = 1 << 22;

struct InputBuffer {
  unsigned char bytes[kInputCapacity];
  int32_t start = 0;  // a ring: the oldest byte
  int32_t count = 0;
};

InputBuffer& Input() {
  static InputBuffer input;
  return input;
}

// Reads what the terminal has waiting, without waiting. A terminal that has
// gone (end of input, an I/O error, a hangup) ends the run as SIGHUP; a read
// that fails while it is still there stops with KDX04.
void TakeWaitingInput() {
  auto& input = Input();
  while (input.count < kInputCapacity) {
    struct pollfd terminal_input {
      STDIN_FILENO, POLLIN, 0
    };
    if (poll(&terminal_input, 1, 0) <= 0) return;
    if ((terminal_input.revents & POLLNVAL) != 0) StopInternalError(kStopKeyboardFailed);
    const int32_t end = (input.start + input.count) % kInputCapacity;
    const int32_t room =
        input.start + input.count < kInputCapacity ? kInputCapacity - end : input.start - end;
    const ssize_t got = read(STDIN_FILENO, &input.bytes[end], static_cast<size_t>(room));
    if (got > 0) {
      if (std::memchr(&input.bytes[end], kCtrlCKey, static_cast<size_t>(got)) != nullptr) {
        StopCtrlC();
      }
      input.count += static_cast<int32_t>(got);
      continue;
    }
    if (got == 0 || errno == EIO) StopForHangup();
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return;
    StopInternalError(kStopKeyboardFailed);
  }
}

bool InputWaiting() {
  TakeWaitingInput();
  return Input().count > 0;
}

// The next byte of input, waiting at most `milliseconds` for it; -1 when none
// came.
int ReadByte(int milliseconds) {
  auto& input = Input();
  TakeWaitingInput();
  if (input.count == 0 && milliseconds > 0) {
    struct pollfd terminal_input {
      STDIN_FILENO, POLLIN, 0
    };
    if (poll(&terminal_input, 1, milliseconds) > 0) TakeWaitingInput();
  }
  if (input.count == 0) return -1;
  const int byte = input.bytes[input.start];
  input.start = (input.start + 1) % kInputCapacity;
  --input.count;
  return byte;
}

// Puts back the byte just read, for the next read.
void UnreadByte(int byte) {
  auto& input = Input();
  if (byte < 0 || input.count == kInputCapacity) return;
  input.start = (input.start + kInputCapacity - 1) % kInputCapacity;
  input.bytes[input.start] = static_cast<unsigned char>(byte);
  ++input.count;
}

bool InRange(int byte, int low, int high) {
  return byte >= low && byte <= high;
}

// Left and Right (CSI or SS3 "D" and "C") are keys only while a replay asks
// for them; otherwise they are dropped like every cursor key.
bool arrow_keys_reported = false;

int32_t ArrowKey(int final_byte) {
  return final_byte == 'C' ? kRightArrowKey : kLeftArrowKey;
}

// Reads past the rest of an escape sequence after its ESC, and returns what it
// was: kEscape for a lone Escape (no byte followed), kEnter for the keypad's
// Enter (SS3 "M"), an arrow key while they are reported, 0 for a sequence
// dropped. A byte that cannot belong to the
// sequence is left for the next read. Control sequences (CSI "[" ... final
// byte), strings (OSC "]", DCS "P", SOS "X", PM "^", APC "_", ended by BEL or
// ST, or by a pause), SS2 and SS3 ("N", "O" and one more byte) and the short
// ones (intermediates and a final byte).
int32_t ReadEscapeSequence() {
  int byte = ReadByte(kEscapeDelayMilliseconds);
  if (byte < 0) return kEscape;
  if (byte == kEscape) {
    UnreadByte(byte);  // the next sequence
    return 0;
  }
  if (byte == '[') {
    for (int k = 0; k < kLongestEscapeSequence; ++k) {
      byte = ReadByte(kEscapeDelayMilliseconds);
      if (k == 0 && arrow_keys_reported && (byte == 'C' || byte == 'D')) return ArrowKey(byte);
      if (byte < 0 || InRange(byte, 0x40, 0x7E)) return 0;
      if (!InRange(byte, 0x20, 0x3F)) {
        UnreadByte(byte);
        return 0;
      }
    }
    return 0;
  }
  if (StartsEscapeString(static_cast<char>(byte))) {
    for (int k = 0; k < kLongestEscapeSequence; ++k) {
      byte = ReadByte(kEscapeDelayMilliseconds);
      if (byte < 0 || byte == '\a') return 0;
      if (byte == kEscape) {  // ST is ESC and a backslash; another ESC begins a sequence
        byte = ReadByte(kEscapeDelayMilliseconds);
        if (byte != '\\') {
          UnreadByte(byte);
          UnreadByte(kEscape);
        }
        return 0;
      }
    }
    return 0;
  }
  if (byte == 'N' || byte == 'O') {
    const bool shift_three = byte == 'O';
    byte = ReadByte(kEscapeDelayMilliseconds);
    if (shift_three && byte == 'M') return kEnter;
    if (shift_three && arrow_keys_reported && (byte == 'C' || byte == 'D')) return ArrowKey(byte);
    if (byte >= 0 && !InRange(byte, 0x20, 0x7E)) UnreadByte(byte);
    return 0;
  }
  while (InRange(byte, 0x20, 0x2F)) byte = ReadByte(kEscapeDelayMilliseconds);
  if (byte >= 0 && !InRange(byte, 0x30, 0x7E)) UnreadByte(byte);
  return 0;
}

// Assembles the UTF-8 character that `lead` begins. A byte that cannot begin
// one, or a character cut short, is dropped alone; the byte that cut it short
// is kept for the next read.
TerminalInput ReadUtf8Character(int lead) {
  TerminalInput ignored{InputKind::kIgnored, 0};
  int extra = 0;
  if (InRange(lead, 0xC2, 0xDF)) {
    extra = 1;
  } else if (InRange(lead, 0xE0, 0xEF)) {
    extra = 2;
  } else if (InRange(lead, 0xF0, 0xF4)) {
    extra = 3;
  } else {
    return ignored;
  }
  char bytes[4] = {static_cast<char>(lead)};
  for (int k = 1; k <= extra; ++k) {
    const int byte = ReadByte(kEscapeDelayMilliseconds);
    if (byte < 0) return ignored;
    if (!InRange(byte, 0x80, 0xBF)) {
      UnreadByte(byte);
      return ignored;
    }
    bytes[k] = static_cast<char>(byte);
  }
  int32_t at = 0;
  const char32_t character =
      DecodeCharacter(std::string_view(bytes, static_cast<size_t>(extra + 1)), at);
  if (character == 0xFFFD && lead != 0xEF) return ignored;  // overlong or a surrogate
  return {InputKind::kCharacter, character};
}

// The next input from the terminal, without waiting for any to come.
TerminalInput ReadTerminalInput() {
  const int byte = ReadByte(0);
  if (byte < 0) return {};
  if (byte == kEscape) {
    const int32_t key = ReadEscapeSequence();
    if (key == 0) return {InputKind::kIgnored, 0};
    if (key == kLeftArrowKey || key == kRightArrowKey) {
      return {InputKind::kArrow, static_cast<char32_t>(key)};
    }
    return {InputKind::kCharacter, static_cast<char32_t>(key)};
  }
  if (byte < 0x80) return {InputKind::kCharacter, static_cast<char32_t>(byte)};
  return ReadUtf8Character(byte);
}

// The game's code of an input, or 0 for input that is not a key the game
// reads (escape sequences, control characters of the C1 set).
int32_t GameKeyCode(const TerminalInput& input) {
  if (input.kind == InputKind::kArrow) return static_cast<int32_t>(input.character);
  if (input.kind != InputKind::kCharacter) return 0;
  const char32_t key = input.character;
  if (key == U'\n') return kEnter;
  if (key == 0x7F) return kBackspace;
  if (key >= 1 && key < 0x80) return static_cast<int32_t>(key);
  if (key < 0xA0) return 0;
  // A letter of another script is still a key struck: it answers a question
  // or fills a letter of a word as a character no word holds.
  return kOtherCharacter;
}

void SuspendAndResume();

// Brings the screen up to date and sees to what the signals asked for.
void SeeToSignals(Drawing drawing = Drawing::kUnlessKeysWait) {
  CheckStopSignal();
  if (suspend_asked != 0) SuspendAndResume();
  if (resumed != 0) {
    // Continued after a stop that was not ours: the shell may have changed
    // the terminal's modes and screen meanwhile.
    resumed = 0;
    reset_prog_mode();
    clearok(curscr, TRUE);
    Terminal().grid_changed = true;
  }
  ShowGrid(drawing);
}

// The bell, rung once for the keys waiting when it is struck among them.
void RingBell() {
  if (InputWaiting()) {
    Terminal().bell_due = true;
    return;
  }
  beep();
}

// Sleeps in poll() until the wake pipe is written (a signal), the time has
// passed or, when `wake_on_key`, input is waiting. The terminal is watched in
// every case, so that its going away ends even a silent pause.
void SleepInPoll(int32_t milliseconds, bool wake_on_key) {
  struct pollfd watched[2] = {{wake_pipe[0], POLLIN, 0},
                              {STDIN_FILENO, static_cast<short>(wake_on_key ? POLLIN : 0), 0}};
  const int ready = poll(watched, 2, milliseconds < 0 ? -1 : milliseconds);
  DrainWakePipe();
  if (ready > 0 && (watched[1].revents & (POLLHUP | POLLERR)) != 0) StopForHangup();
  if (ready > 0 && (watched[1].revents & POLLNVAL) != 0) StopInternalError(kStopKeyboardFailed);
}

// Leaves the full screen, stops the process until it is continued, and comes
// back with the screen drawn whole again.
void SuspendAndResume() {
  suspend_asked = 0;
  endwin();
  GiveBackScrollRegion();
  in_full_screen = 0;
  std::fflush(stdout);
  // SIGSTOP rather than SIGTSTP: the kernel drops a SIGTSTP to a process group
  // without a job-control shell (a game started from a script), and the
  // suspend was asked for all the same.
  kill(getpid(), SIGSTOP);
  resumed = 0;
  reset_prog_mode();
  in_full_screen = 1;
  clearok(curscr, TRUE);
  Terminal().grid_changed = true;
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
    RingBell();
    return;
  }
  char bytes[4];
  line.append(bytes, static_cast<size_t>(EncodeCharacter(character, bytes)));
  WriteGridCharacter(grid, character, kConsoleTextColour, kConsoleBackground);
  MarkChanged();
}

int32_t KeepLine(const std::string& line, char* buffer, int32_t capacity) {
  const int32_t kept = BytesOfWholeCharacters(line, capacity);
  line.copy(buffer, static_cast<size_t>(kept));
  return kept;
}

extern "C" int PutTerminalByte(int byte) {
  return std::fputc(byte, stdout);
}

// Sends one of the terminal's own capabilities, with its parameter if it
// takes one; nothing when the terminal lacks it.
void PutCapability(const char* name, int parameter = -1) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return;
  if (parameter >= 0) value = tiparm(value, parameter);
  if (value != nullptr) tputs(value, 1, PutTerminalByte);
}

// The last screen on the normal screen, in its colours as drawn, through the
// terminal's own capabilities; each row ends in the terminal's own colours.
void PrintLastScreen() {
  const auto& terminal = Terminal();
  for (const ShownRow& row : ShownScreenRows(terminal.grid, terminal.tier, terminal.utf8)) {
    for (const ShownRun& run : row) {
      PutCapability("sgr0");
      if (run.look.bold) PutCapability("bold");
      if (run.look.reverse) PutCapability("rev");
      if (run.look.foreground >= 0) PutCapability("setaf", run.look.foreground);
      if (run.look.background >= 0) PutCapability("setab", run.look.background);
      std::fwrite(run.text.data(), 1, run.text.size(), stdout);
    }
    PutCapability("sgr0");
    std::fputc('\n', stdout);
  }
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

// Where lines go while there is no full screen: standard output, unless that
// is not a terminal (the game's output sent to a file), where the player
// would never see why the game did not start.
std::FILE* PlainLineStream() {
  return isatty(STDOUT_FILENO) ? stdout : stderr;
}

void WriteLine(std::string_view text) {
  auto& terminal = Terminal();
  if (terminal.stage != Stage::kActive) {
    LeaveCurses();
    std::FILE* stream = PlainLineStream();
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
    return;
  }
  // Drawn at the next wait, with whatever else comes before it.
  WriteGridLine(terminal.grid, text);
  MarkChanged();
}

int32_t ReadLine(char* buffer, int32_t capacity) {
  auto& terminal = Terminal();
  // Without the full screen there is no keyboard, as for a key read (never
  // reached by the game, which stops first).
  if (terminal.stage != Stage::kActive) StopInternalError(kStopKeyboardFailed);
  std::string line;
  terminal.line_cursor = true;
  MarkChanged();
  for (;;) {
    SeeToSignals();
    const TerminalInput input = ReadTerminalInput();
    if (input.kind == InputKind::kNothing) {
      SleepInPoll(kNoTimeLimit, true);
      continue;
    }
    const int32_t code = GameKeyCode(input);
    if (code == kCtrlCKey) StopCtrlC();
    if (code == kEnter) break;
    if (code == kBackspace) {
      EraseTypedCharacter(line);
      continue;
    }
    if (input.kind != InputKind::kCharacter) continue;
    const char32_t character = input.character;
    if (code != 0 && GlyphOfCell(character, terminal.utf8) == character && character >= U' ') {
      EchoTypedCharacter(line, character);
    }
  }
  terminal.line_cursor = false;
  WriteGridLine(terminal.grid, "");
  MarkChanged();
  return KeepLine(line, buffer, capacity);
}

void ReportArrowKeys(bool report) {
  arrow_keys_reported = report;
}

void Bell() {
  if (BellsMuted()) return;
  if (Terminal().stage == Stage::kActive) {
    RingBell();
    return;
  }
  std::fputc('\a', stdout);
  std::fflush(stdout);
}

int32_t ReadKeyNoWait(bool& failed) {
  failed = false;
  if (Terminal().stage != Stage::kActive) {
    CheckStopSignal();
    failed = true;
    return 0;
  }
  SeeToSignals();
  for (;;) {
    const TerminalInput input = ReadTerminalInput();
    if (input.kind == InputKind::kNothing) return 0;
    const int32_t code = GameKeyCode(input);
    if (code != 0) return code;
  }
}

// Takes in the keys waiting, which stops the run if a Ctrl-C is among them.
void StopIfAsked() {
  if (Terminal().stage != Stage::kActive) {
    CheckStopSignal();
    return;
  }
  SeeToSignals();
  TakeWaitingInput();
}

ClockReading ReadClock() {
  if (Terminal().stage == Stage::kActive) {
    SeeToSignals();
  } else {
    CheckStopSignal();
  }
  return LocalClockReading();
}

int64_t ReadSteadyMilliseconds() {
  ReadClock();
  return MonotonicMilliseconds();
}

void ShowScreenNow() {
  if (Terminal().stage == Stage::kActive) {
    SeeToSignals(Drawing::kNow);
  } else {
    CheckStopSignal();
  }
}

void SleepUntilKey(int32_t milliseconds) {
  if (Terminal().stage == Stage::kActive) {
    SeeToSignals();
    if (InputWaiting()) return;
  }
  SleepInPoll(milliseconds, Terminal().stage == Stage::kActive);
  CheckStopSignal();
}

void SleepIgnoringKeys(int32_t milliseconds) {
  if (Terminal().stage == Stage::kActive) SeeToSignals(Drawing::kNow);
  SleepInPoll(milliseconds, false);
  CheckStopSignal();
}

void StopProgram(std::string_view last_words, int status) {
  auto& terminal = Terminal();
  const bool screen_to_print = terminal.stage == Stage::kActive && !terminal.screen_stays_after_end;
  LeaveCurses();  // back to the normal screen, echo, line editing and cursor
  if (screen_to_print) PrintLastScreen();
  std::FILE* stream = screen_to_print ? stdout : PlainLineStream();
  if (last_words.find_first_not_of(' ') != std::string_view::npos) {
    std::fwrite(last_words.data(), 1, last_words.size(), stream);
    std::fputc('\n', stream);
  }
  std::fflush(stdout);
  std::fflush(stream);
  RunStopHook(status);
  std::fflush(stdout);
  std::exit(status);
}

// Wakes at every key to drop it, so that a Ctrl-C ends the run at once; an
// endless stream of keys ends the drop all the same when the time is up.
void DropKeysFor(int32_t milliseconds) {
  timespec start{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  for (;;) {
    bool failed = false;
    const int32_t code = ReadKeyNoWait(failed);
    if (failed) StopInternalError(kStopKeyboardFailed);
    if (code == kCtrlCKey) StopCtrlC();
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const int64_t passed =
        (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
    if (passed >= milliseconds) return;
    if (code == 0) SleepUntilKey(static_cast<int32_t>(milliseconds - passed));
  }
}

}  // namespace lockup

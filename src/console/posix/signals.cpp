#include "console/posix/signals.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

namespace signals {
namespace {

TerminalCare care{};
// Written by the continue handler when it has entered the game's mode again,
// and by the window's resize; every blocking wait watches it, so none can
// miss the moment to repaint.
int wake_read = -1;
int wake_write = -1;

void announce_resume() {
  const char resumed = 1;
  [[maybe_unused]] const ssize_t ignored = ::write(wake_write, &resumed, 1);
}

void install(int signal_number, void (*handler)(int));

void reset_to_default(int signal_number) {
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigaction(signal_number, &default_action, nullptr);
}

// Every signal that would end the game. Signal-safe calls only, since a
// crash lands here too.
void on_fatal_signal(int signal_number) {
  const int saved_errno = errno;
  care.leave();
  reset_to_default(signal_number);
  // Blocked while this handler runs: delivered with its default action on
  // return, so the exit status tells the truth.
  raise(signal_number);
  errno = saved_errno;
}

void on_stop(int signal_number) {
  const int saved_errno = errno;
  care.leave();
  reset_to_default(signal_number);
  sigset_t stop_signal;
  sigemptyset(&stop_signal);
  sigaddset(&stop_signal, signal_number);
  sigprocmask(SIG_UNBLOCK, &stop_signal, nullptr);
  raise(signal_number);  // stops here until the shell's fg or bg
  sigprocmask(SIG_BLOCK, &stop_signal, nullptr);
  install(signal_number, on_stop);
  errno = saved_errno;
}

// After any stop, the caught Ctrl-Z or an uncatchable SIGSTOP, the shell has
// had the terminal: its settings and its text are there.
void on_continue(int) {
  const int saved_errno = errno;
  if (care.come_back()) announce_resume();
  errno = saved_errno;
}

// Terminals reflow no screen of a program's own (the alternate one) for a
// new width: the game paints it again.
void on_resize(int) {
  const int saved_errno = errno;
  announce_resume();
  errno = saved_errno;
}

void install(int signal_number, void (*handler)(int)) {
  struct sigaction current {};
  sigaction(signal_number, nullptr, &current);
  if (current.sa_handler == SIG_IGN) return;  // started with it ignored: keep it so
  struct sigaction action {};
  action.sa_handler = handler;
  sigfillset(&action.sa_mask);  // one handler at a time
  action.sa_flags = SA_RESTART | SA_ONSTACK;
  sigaction(signal_number, &action, nullptr);
}

// A stack of their own lets the handlers run even when the game's stack overflowed.
void give_handlers_a_stack() {
  static char stack[64 * 1024];
  stack_t alternate{};
  alternate.ss_sp = stack;
  alternate.ss_size = sizeof stack;
  sigaltstack(&alternate, nullptr);
}

// Every signal whose default action ends the process.
void install_fatal_signal_handlers() {
  for (const int fatal : {SIGHUP, SIGINT, SIGQUIT, SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE,
                          SIGUSR1, SIGSEGV, SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ,
                          SIGVTALRM, SIGPROF, SIGSYS}) {
    install(fatal, on_fatal_signal);
  }
#ifdef SIGSTKFLT
  install(SIGSTKFLT, on_fatal_signal);
#endif
#ifdef SIGIO
  install(SIGIO, on_fatal_signal);
#endif
#ifdef SIGPWR
  install(SIGPWR, on_fatal_signal);
#endif
#ifdef SIGRTMIN
  for (int realtime = SIGRTMIN; realtime <= SIGRTMAX; ++realtime)
    install(realtime, on_fatal_signal);
#endif
}

}  // namespace

// The game starts no other program and has one thread: setting the flags
// after pipe() leaves no window that pipe2() would close.
bool open_resume_pipe() {
  int wake[2];
  if (::pipe(wake) != 0) return false;
  for (const int end : wake) {
    ::fcntl(end, F_SETFD, FD_CLOEXEC);
    ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
  }
  wake_read = wake[0];
  wake_write = wake[1];
  return true;
}

void install(TerminalCare terminal_care) {
  care = terminal_care;
  give_handlers_a_stack();
  install_fatal_signal_handlers();
  install(SIGTSTP, on_stop);
  install(SIGCONT, on_continue);
  install(SIGWINCH, on_resize);
}

int resume_fd() { return wake_read; }

bool take_resumed() {
  char drained[64];
  bool resumed = false;
  while (wake_read >= 0 && ::read(wake_read, drained, sizeof drained) > 0) resumed = true;
  return resumed;
}

}  // namespace signals

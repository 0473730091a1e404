/*
 * Runs the built game as a child process and checks what it prints and how it ends for help,
 * version, refused arguments and failing input or output. run() starts the child, drains both
 * pipes to their end and only then collects the exit status into an Outcome for the tests to
 * judge. The last test goes through PtySession instead, because it compares terminal settings.
 * Many messages are compared whole, so a change of wording in the game has to be made here too.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "e2e/pty_session.hpp"

namespace {

using testing::Not;

using testing::HasSubstr;
using testing::StartsWith;

struct Outcome {
  std::string output;
  std::string errors;
  // Stays -1 when the child could not be started or did not end by exiting; an exit status lies
  // between 0 and 255, so no expected value matches it by chance.
  int status = -1;
};

// Takes over fd and closes it. A pipe reports its end only once every write end is closed, so this
// blocks until the writer is done; a read error ends the loop too and keeps the text so far.
std::string read_to_end(int fd) {
  std::string text;
  char chunk[4096];
  for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;) {
    text.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return text;
}

// The game with these arguments, standard input empty (or from a path),
// standard output and standard error apart, and no terminal of its own. What
// it writes is short: read after it ends.
Outcome run(const std::vector<std::string>& arguments, const char* output_path = nullptr,
            const char* input_path = "/dev/null") {
  int output[2];
  int errors[2];
  if (::pipe(output) != 0 || ::pipe(errors) != 0) ADD_FAILURE() << "pipe";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input_path, O_RDONLY, 0);
  if (output_path != nullptr) {
    // The output pipe then stays empty, so tests that give a path can judge only the status and
    // the errors.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_path, O_WRONLY, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  }
  posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
  std::vector<char*> argv{const_cast<char*>(DADI_BINARY)};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // A new session has no controlling terminal, so the child cannot reach the one the tests were
  // started from through /dev/tty.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, DADI_BINARY, &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(output[1]);
  ::close(errors[1]);
  Outcome outcome;
  // The parent's write ends are closed by now. Left open, they would keep these reads from ever
  // seeing the end.
  outcome.output = read_to_end(output[0]);
  outcome.errors = read_to_end(errors[0]);
  if (spawned != 0) return outcome;
  int status = 0;
  ::waitpid(pid, &status, 0);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

TEST(CommandLine, HelpTellsTheOptionsTheKeysAndTheEnvironment) {
  for (const char* option : {"-h", "--help", "--he"}) {
    const Outcome help = run({option});
    EXPECT_EQ(help.status, 0) << option;
    EXPECT_EQ(help.errors, "") << option;
    EXPECT_THAT(help.output, StartsWith("Uso: dadi [OPZIONE]\n")) << option;
    for (const char* told : {"--help", "--version", "Invio", "Ctrl-D", "Ctrl-C", "TERM",
                             "NO_COLOR", "man 6 dadi"}) {
      EXPECT_THAT(help.output, HasSubstr(told)) << option;
    }
  }
}

TEST(CommandLine, VersionIsTheBuildsVersion) {
  for (const char* option : {"-V", "--version"}) {
    const Outcome version = run({option});
    EXPECT_EQ(version.status, 0) << option;
    EXPECT_EQ(version.output, "dadi 1.0.0\n") << option;
    EXPECT_EQ(version.errors, "") << option;
  }
}

struct Refused {
  std::vector<std::string> arguments;
  std::string named;  // the argument the message names
};

TEST(CommandLine, AnythingElseIsRefusedOnStandardErrorWithStatusTwo) {
  // A valid option beside a bad one does not help: "-h --colori" must print no help. In "-hx" the
  // h is accepted and the x is named as -x; in the last case both bytes of è are named together
  // and the x after them is not.
  for (const Refused& refused : {Refused{{"--hlep"}, "--hlep"},
                                 Refused{{"-x"}, "-x"},
                                 Refused{{"-hx"}, "-x"},
                                 Refused{{"--help=3"}, "--help=3"},
                                 Refused{{"partita"}, "partita"},
                                 Refused{{"--version", "-"}, "-"},
                                 Refused{{"-h", "--colori"}, "--colori"},
                                 // Letters outside ASCII, named whole, each its own.
                                 Refused{{"-\xc3\x9f"}, "-\xc3\x9f"},           // -ß
                                 Refused{{"-\xc3\xa8"}, "-\xc3\xa8"},           // -è
                                 Refused{{"-h\xc3\xa8x"}, "-\xc3\xa8"}}) {
    const Outcome outcome = run(refused.arguments);
    EXPECT_EQ(outcome.status, 2) << refused.named;
    EXPECT_EQ(outcome.output, "") << refused.named;
    EXPECT_EQ(outcome.errors, "dadi: argomento non riconosciuto: '" + refused.named +
                                  "'\nPer l'elenco delle opzioni: dadi --help\n");
  }
}

// Whatever the user typed comes back quoted, its controls escaped: an
// argument never drives the terminal that shows the refusal.
TEST(CommandLine, RefusedArgumentsAreQuotedWithTheirControlsEscaped) {
  // The raw strings hold the backslashes the user is to see. U+009B arrives as bytes C2 9B and
  // comes back as \302\233, with 31m plain after it; its literal is split because \x9b would
  // otherwise take the 3 and the 1 as hex digits.
  for (const Refused& refused :
       {Refused{{"\x1b]2;TITOLO\a\x1b[2J\x1b[41mX"}, R"(\033]2;TITOLO\a\033[2J\033[41mX)"},
        Refused{{"a\tb\nc\rd"}, R"(a\tb\nc\rd)"},
        Refused{{"l'altro\\"}, R"(l\'altro\\)"},
        Refused{{"citt\xc3\xa0"}, "citt\xc3\xa0"},         // à stays a letter
        Refused{{"\xc2\x9b" "31m"}, R"(\302\23331m)"},      // C1 control: CSI
        Refused{{"\xff\x7f"}, R"(\377\177)"}}) {
    const Outcome outcome = run(refused.arguments);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.errors, "dadi: argomento non riconosciuto: '" + refused.named +
                                  "'\nPer l'elenco delle opzioni: dadi --help\n");
  }
}

// Lost output and unreadable input end the game as failures, and say so.
TEST(Failures, OutputThatIsLostIsToldWithStatusOne) {
  // /dev/full opens normally and fails each write with no space left, so the loss shows only when
  // the game writes.
  const Outcome outcome = run({}, "/dev/full");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.errors,
            "dadi: impossibile scrivere sull'uscita standard: spazio esaurito sul dispositivo\n");
}

TEST(Failures, InputThatCannotBeReadIsToldWithStatusOne) {
  // A directory can be opened read-only and fails at the first read, so the game does start and
  // has to tell the error itself.
  const Outcome outcome = run({}, nullptr, "/");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.errors, "dadi: impossibile leggere l'ingresso standard: e' una directory\n");
  EXPECT_THAT(outcome.output, HasSubstr("Scegli l'operazione")) << "the menu came first";
}

TEST(Failures, EndOfInputStaysAQuietSuccess) {
  const Outcome outcome = run({});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.errors, "");
}

TEST(CommandLine, HelpThatCannotBeWrittenIsAFailure) {
  const Outcome outcome = run({"--help"}, "/dev/full");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.errors, StartsWith("dadi: "));
}

TEST(CommandLine, AnsweringLeavesTheTerminalAlone) {
  struct Answer {
    const char* option;
    const char* last_words;
    int status;
  };
  // Lines end in \r\n because the terminal turns each \n into both. An escape byte in the output
  // would mean that the game had touched the screen before answering.
  for (const auto& [option, last_words, status] : {Answer{"--help", "man 6 dadi\r\n", 0},
                                                   Answer{"--version", "1.0.0\r\n", 0},
                                                   Answer{"--hlep", "dadi --help\r\n", 2}}) {
    PtySession game({.arguments = {option}});
    EXPECT_TRUE(exited_with(game.wait_exit(), status)) << option;
    ASSERT_TRUE(game.wait_for(last_words)) << option;
    EXPECT_THAT(game.output(), Not(HasSubstr("\x1b"))) << option;
    EXPECT_TRUE(same_settings(game.initial_settings(), game.settings())) << option;
  }
}

}  // namespace

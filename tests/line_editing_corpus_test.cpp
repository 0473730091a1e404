/*
 * Hands the line_editing and terminal_front corpora to replay_corpus, one test apiece, each with
 * the check function paired with it.
 */
#include <gtest/gtest.h>

#include "fuzz/corpus_replay.hpp"
#include "fuzz/line_editing_oracle.hpp"
#include "fuzz/terminal_front_oracle.hpp"

namespace {

TEST(FuzzCorpus, EveryLineEditingInputShowsTheLineTaken) {
  replay_corpus("line_editing", check_line_editing);
}

TEST(FuzzCorpus, EveryTerminalFrontInputSettlesAsAFreshPaint) {
  replay_corpus("terminal_front", check_terminal_front);
}

}  // namespace

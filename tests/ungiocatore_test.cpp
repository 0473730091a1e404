/*
 * Plays whole matches against the computer from typed input and fixed die values, then compares
 * the recorded screens and the game's globals in `dadi`. A typical script types p, a name, a bet,
 * 2 to stop at the continue prompt and e to leave the menu. `sets` takes the player's five values
 * first and the computer's second, so swapping its arguments swaps the outcome. The globals hold
 * what the latest run left, so they have to be read before another run starts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/stato.hpp"
#include "support/case_name.hpp"
#include "support/expect_run.hpp"
#include "support/game_run.hpp"
#include "support/match_screens.hpp"
#include "support/screens.hpp"
#include "support/scripted_console.hpp"

namespace {

using testing::HasSubstr;
using testing::Not;

using namespace match_screens;
using screens::farewell;
using screens::menu;

// `[CLS]`, like `[KEY]` and `[WAIT 1500]` below, is the transcript's mark for a console action,
// placed among the text in the order things happen.
const std::string opening =
    "[CLS]\n\n\tPartita contro il Computer \n\n"
    "\n\tGiocatore 1 inserisci il tuo nome = ";

// Either list can serve either side: the pair gives a win or a loss, and the same list on both
// sides a draw. Single values matter too, since expected screens below quote them.
const std::vector<int> wins{3, 5, 2, 6, 1};   // 17
const std::vector<int> loses{4, 4, 4, 1, 2};  // 15

TEST(ComputerMatch, WholeSetByteForByte) {
  const GameRun run = play("p\nAnna\n30\n2\ne\n", sets(loses, wins));
  // The credit on screen stays at 100 through all five throws; the bet of 30 shows only once the
  // set is decided, as 70.
  const Side anna{"Anna", 100};
  const std::string first_throw =
      "[CLS]\n\t\t\t\t   Partita\n\n \t\t\t\tLancio numero 1"
      "\n\n\t\t\t      Credito Anna = 100"
      "\n\n\t\tPunteggio Anna = 0 -- Punteggio Computer = 0"
      "\n\n\n Lancia il dado Anna  [KEY][WAIT 1500]4\n\n Punteggio totale = [WAIT 1500]4"
      "\n\n\n Lancia il dado computer [WAIT 1500]3\n\n Punteggio totale = [WAIT 1500]3"
      "[KEY]";
  // `scores` holds the totals before a throw and `values` the two dice, so each entry follows from
  // the one above: {4, 3} plus {4, 5} gives {8, 8}. After the fifth throw the player's 13 + 2 = 15
  // loses to 16 + 1 = 17.
  const std::string expected =
      menu + opening + "[CLS]" + computer_credit(anna) +
      "\n\n\n\t Anna fai la tua puntata = " + first_throw +
      computer_throw(anna, {.number = 2, .scores = {4, 3}, .values = {4, 5}}) +
      computer_throw(anna, {.number = 3, .scores = {8, 8}, .values = {4, 2}}) +
      computer_throw(anna, {.number = 4, .scores = {12, 10}, .values = {1, 6}}) +
      computer_throw(anna, {.number = 5, .scores = {13, 16}, .values = {2, 1}}) +
      "\n\n Il vincitore e' il computer" + computer_credit({"Anna", 70}) + continue_prompt + menu +
      farewell;
  EXPECT_EQ(run.transcript, expected);
  expect_all_drawn(run);
}

struct Settlement {
  const char* name;
  std::vector<int> player, computer;
  int bet;
  // Credit after the set, from a start of 100.
  int credit;
  std::string result;
};

void PrintTo(const Settlement& c, std::ostream* out) { *out << c.name; }

class ComputerSettlement : public testing::TestWithParam<Settlement> {};

// A win adds the bet to the credit; a loss or a draw subtracts it. The sign of the bet changes
// nothing in this rule, so -20 gives 80 when won and 120 when lost or drawn.
TEST_P(ComputerSettlement, OnlyAStrictlyHigherTotalWinsTheBet) {
  const Settlement& c = GetParam();
  const GameRun run =
      play("p\nAnna\n" + std::to_string(c.bet) + "\n2\ne\n", sets(c.player, c.computer));
  EXPECT_EQ(dadi::credito1, c.credit);
  EXPECT_TRUE(run.transcript.ends_with(c.result + computer_credit({"Anna", c.credit}) +
                                       continue_prompt + menu + farewell))
      << run.transcript;
  expect_all_drawn(run);
}

// A credit below zero does not by itself end the match: winning with -150 leaves 100 - 150 = -50,
// and the continue prompt still appears.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComputerSettlement,
    testing::Values(
        Settlement{"Win", wins, loses, 30, 130, "\n\n Il vincitore e' Anna"},
        Settlement{"Loss", loses, wins, 30, 70, "\n\n Il vincitore e' il computer"},
        Settlement{"DrawCostsTheBet", wins, wins, 30, 70, "\n\n Parita'"},
        Settlement{"ZeroBetWon", wins, loses, 0, 100, "\n\n Il vincitore e' Anna"},
        Settlement{"ZeroBetDrawn", loses, loses, 0, 100, "\n\n Parita'"},
        Settlement{"WholeCreditWon", wins, loses, 100, 200, "\n\n Il vincitore e' Anna"},
        Settlement{"NegativeBetWonLowersTheCredit", wins, loses, -20, 80,
                   "\n\n Il vincitore e' Anna"},
        Settlement{"NegativeBetLostRaisesTheCredit", loses, wins, -20, 120,
                   "\n\n Il vincitore e' il computer"},
        Settlement{"NegativeBetDrawnRaisesTheCredit", wins, wins, -20, 120, "\n\n Parita'"},
        Settlement{"CreditBelowZeroGoesOn", wins, loses, -150, -50,
                   "\n\n Il vincitore e' Anna"}),
    case_name);

// A draw on the whole credit leaves 100 - 100 = 0, which ends the match without the continue
// prompt. The script therefore has no 2, and its e goes to the menu.
TEST(ComputerMatch, WholeCreditLostEndsTheMatchWithOneKeyAndNoPrompt) {
  const GameRun run = play("p\nAnna\n100\ne\n", sets(wins, wins));
  EXPECT_TRUE(run.transcript.ends_with("\n\n Parita'" + computer_credit({"Anna", 0}) +
                                       match_over + menu + farewell))
      << run.transcript;
  EXPECT_THAT(run.transcript, Not(HasSubstr(continue_prompt)));
  EXPECT_EQ(dadi::p, 2);
  expect_all_drawn(run);
}

TEST(ComputerMatch, BetChecksAskAgainWithoutClearingTheScreen) {
  // Each refused entry meets a different check: 101 exceeds the credit, cento is no number, and
  // -2147483600, if lost, would raise the credit to 2147483700, above the 32-bit maximum of
  // 2147483647. A bet equal to the credit is accepted, and winning it gives 200.
  const GameRun run = play("p\nAnna\n101\ncento\n-2147483600\n100\n2\ne\n", sets(wins, loses));
  EXPECT_THAT(run.transcript, HasSubstr(computer_credit({"Anna", 100}) +
                                "\n\n\n\t Anna fai la tua puntata = " + refusal +
                                "\n\n\n\t Anna fai la tua puntata = " + not_a_number +
                                "\n\n\n\t Anna fai la tua puntata = " + out_of_limits +
                                "\n\n\n\t Anna fai la tua puntata = [CLS]"))
      << run.transcript;
  EXPECT_EQ(dadi::credito1, 200);
}

TEST(ComputerMatch, ContinueWithOneCarriesTheCreditAndStartsScoresAtZero) {
  // The 1 typed on the bet's line stays unread until the continue prompt and answers it. The
  // credit goes 100 + 30 = 130, then 130 - 10 = 120.
  const GameRun run =
      play("p\nAnna\n30 1\n10\n2\ne\n", concat(sets(wins, loses), sets(loses, wins)));
  const Side anna{"Anna", 130};
  EXPECT_THAT(run.transcript,
              HasSubstr(continue_prompt + "[CLS]" + computer_credit(anna) +
                        "\n\n\n\t Anna fai la tua puntata = " +
                        computer_throw(anna, {.number = 1, .scores = {0, 0}, .values = {4, 3}})))
      << run.transcript;
  EXPECT_EQ(dadi::credito1, 120);
  expect_all_drawn(run);
}

TEST(ComputerMatch, SecondMatchAsksTheNameAgainAndStartsFromAHundred) {
  const GameRun run =
      play("p\nAnna\n100\np\nBice\n1\n2\ne\n", concat(sets(wins, wins), sets(wins, loses)));
  EXPECT_THAT(
      run.transcript,
      HasSubstr(match_over + menu + opening + "[CLS]" + computer_credit({"Bice", 100}) +
                "\n\n\n\t Bice fai la tua puntata = " +
                computer_throw({"Bice", 100}, {.number = 1, .scores = {0, 0}, .values = {3, 4}})))
      << run.transcript;
  // 100 + 1: had the credit carried over from the match before, it would have started at 0.
  EXPECT_EQ(dadi::credito1, 101);
  expect_all_drawn(run);
}

TEST(ComputerMatch, NeverTouchesWhatOnlyTheTwoPlayerMatchUses) {
  const std::vector<int> two_player = sets(wins, loses);
  play("g\nAnna\nBruno\n30\n20\n2\n", two_player);
  // `play_on` keeps the globals of the run before it, so the second player's name, bet and credit
  // of 100 - 20 = 80 can still be checked afterwards.
  play_on("p\nCarla\n50\n2\ne\n", sets(loses, wins));
  EXPECT_STREQ(dadi::nome1, "Carla");
  EXPECT_STREQ(dadi::nome2, "Bruno");
  EXPECT_EQ(dadi::credito2, 80);
  EXPECT_EQ(dadi::puntata2, 20);
  EXPECT_EQ(dadi::credito1, 50);
  // The one thing of the second player's that does change: the computer's throws are stored in
  // this array, so it now holds `wins` where the first match put `loses`.
  EXPECT_EQ(std::vector<int>(dadi::giocatore2, dadi::giocatore2 + 5), wins);
}

// Relies on `play` starting from blank globals, whatever an earlier test in the same process left
// in them.
TEST(ComputerMatch, FirstMatchOfARunLeavesTheSecondPlayerEmpty) {
  play("p\nAnna\n30\n2\ne\n", sets(wins, loses));
  EXPECT_STREQ(dadi::nome2, "");
  EXPECT_EQ(dadi::credito2, 0);
  EXPECT_EQ(dadi::puntata2, 0);
  EXPECT_EQ(dadi::i, 5);
  EXPECT_EQ(dadi::ris1, 0);
  EXPECT_EQ(dadi::ris2, 0);
}

TEST(ComputerMatch, LongNameIsCutToNineteenAndTheRestOfItsLineDropped) {
  const GameRun run = play("p\nAnna Maria Bianchi Rossi\n30\n2\ne\n", sets(wins, loses));
  // Nineteen characters include the space after the third word. The fourth word has to go with the
  // rest of its line, or it would reach the bet prompt ahead of the 30.
  EXPECT_STREQ(dadi::nome1, "Anna Maria Bianchi ");
  EXPECT_EQ(dadi::credito1, 130);
  expect_all_drawn(run);
}

TEST(ComputerMatch, TypoAfterTheBetIsAskedAboutAndThePlayersOneStillPlaysOn) {
  // 10 is taken as the bet, and the x left over reaches the continue prompt, which rejects it and
  // asks again; the 1 on the next line then counts. The credit goes 100 + 10 = 110, then 110 - 10
  // = 100.
  const GameRun run = play("p\nMario\n10x\n1\n10\n2\ne\n",
                           concat(sets(wins, loses), sets(loses, wins)));
  EXPECT_THAT(run.transcript, HasSubstr(continue_prompt + not_an_answer + continue_prompt +
                                        "[CLS]" + computer_credit({"Mario", 110})))
      << run.transcript;
  EXPECT_TRUE(run.transcript.ends_with(continue_prompt + menu + farewell));
  EXPECT_EQ(dadi::credito1, 100);
  expect_all_drawn(run);
}

TEST(ComputerMatch, CreditThatAdmitsNoBetEndsTheMatchLikeASpentOne) {
  // The lowest bet a credit of 100 allows: lost, it gives 100 + 2147483547 = 2147483647, exactly
  // the 32-bit maximum.
  const GameRun run = play("p\nAnna\n-2147483547\ne\n", sets(loses, wins));
  EXPECT_EQ(dadi::credito1, 2147483647);
  // Comes after the check above because it overwrites `credito1`. Won, the same bet leaves
  // -2147483447. A further bet could not exceed that credit, so winning it would give -4294966894
  // or less, below the 32-bit range; with no bet possible, the match ends.
  const GameRun low = play("p\nAnna\n-2147483547\ne\n", sets(wins, loses));
  EXPECT_EQ(dadi::credito1, -2147483447);
  EXPECT_TRUE(low.transcript.ends_with("\n\n Il vincitore e' Anna" +
                                       computer_credit({"Anna", -2147483447}) + match_over +
                                       menu + farewell))
      << low.transcript;
  EXPECT_THAT(run.transcript, Not(HasSubstr(match_over))) << "a high credit plays on";
}

class EndOfInputAgainstTheComputer : public testing::TestWithParam<InputCase> {};

// Each input runs out at the read its case is named for. The program has to end there with status
// 0, without falling back to the menu as its last screen.
TEST_P(EndOfInputAgainstTheComputer, EndsTheProgramAtOnce) {
  const GameRun run = play(GetParam().input, sets(wins, loses));
  EXPECT_TRUE(run.ended);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_FALSE(run.transcript.ends_with(menu));
}

INSTANTIATE_TEST_SUITE_P(
    AtEachRead, EndOfInputAgainstTheComputer,
    testing::Values(InputCase{"AtTheDiscard", "p"}, InputCase{"AtTheName", "p\n"},
                    InputCase{"AtTheBet", "p\nAnna\n"},
                    InputCase{"AtTheContinuePrompt", "p\nAnna\n30\n"},
                    InputCase{"AfterARefusedBet", "p\nAnna\n500\n"},
                    InputCase{"AfterABetThatIsNoNumber", "p\nAnna\nx\n"}),
    case_name);

}  // namespace

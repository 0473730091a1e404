/*
 * Plays two-player matches through the real menu with scripted input and dice, then checks the
 * transcript and the globals the game leaves behind. The input string holds the typed lines in the
 * order the game reads them: menu choice, names, bets, continue answer, menu choice. The dice come
 * separately, one pair of lists for each set. Screen clears, key presses and waits appear in the
 * transcript as bracketed marks, while typed text does not appear, so consecutive prompts stand
 * next to each other.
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

// The second prompt follows the first directly because the transcript holds no echo of the typed
// name.
const std::string opening =
    "[CLS]\n\n\tPartita a due giocatori \n\n"
    "\n\tGiocatore 1 inserisci il tuo nome = "
    "\n\tGiocatore 2 inserisci il tuo nome = ";

// Die values of one set where player 1 wins 17 to 15, one where player 2
// wins, and one drawn.
const std::vector<int> wins1{3, 5, 2, 6, 1};
// Adds up to 15 against the 17 of wins1; passing the two lists in the opposite order makes player
// 2 the winner.
const std::vector<int> loses2{4, 4, 4, 1, 2};
// Totals 5: against itself it gives a draw, against high the widest possible defeat, 5 to 30.
const std::vector<int> low{1, 1, 1, 1, 1};
const std::vector<int> high{6, 6, 6, 6, 6};

// Each read tells the console what it asks for, so that a front end with
// controls of its own (the page's buttons) offers the right ones.
TEST(TwoPlayerMatch, EachReadSaysWhatItAsksFor) {
  using console::Answer;
  // Three name reads are expected for two names, because the first one drops what is left of the
  // menu line. The three bet reads are 30, the refused abc and 20.
  const GameRun run = play("g\nAnna\nBruno\n30\nabc\n20\n2\ne\n", sets(wins1, loses2));
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(scripted_console::answers_expected(),
            (std::vector<Answer>{Answer::menu_choice, Answer::name, Answer::name, Answer::name,
                                 Answer::bet, Answer::bet, Answer::bet, Answer::continue_choice,
                                 Answer::menu_choice}));
}

TEST(TwoPlayerMatch, WholeSetByteForByte) {
  const GameRun run = play("g\nAnna\nBruno\n30\n20\n2\ne\n", sets(wins1, loses2));
  const Side anna{"Anna", 100};
  const Side bruno{"Bruno", 100};
  // The first throw is written out in full, without two_player_throw, so the texts, the key
  // presses and the two waits are checked independently of that helper.
  const std::string first_throw =
      "[CLS]\n\t\t\t\t   Partita\n\n \t\t\t\tLancio numero 1"
      "\n\n\t\tCredito Anna = 100 -- Credito Bruno = 100"
      "\n\n\t\tPunteggio Anna = 0 -- Punteggio Bruno = 0"
      "\n\n\n Lancia il dado Anna  [KEY][WAIT 1500]3\n\n Punteggio totale = [WAIT 1500]3"
      "\n\n\n Lancia il dado Bruno  [KEY][WAIT 1500]4\n\n Punteggio totale = [WAIT 1500]4"
      "[KEY]";
  // The scores in a throw's heading are the totals before it: 3 and 4 after the first throw, then
  // 8 and 8, 10 and 12, 16 and 13. The final 17 and 15 appear only in the throw itself. The
  // credits stay at 100 in every heading because they are settled after the fifth throw.
  const std::string expected =
      menu + opening + "[CLS]" + two_player_credits(anna, bruno) +
      "\n\n\n\t Anna fai la tua puntata = " + "\n\n\t Bruno fai la tua puntata = " + first_throw +
      two_player_throw(anna, bruno, {.number = 2, .scores = {3, 4}, .values = {5, 4}}) +
      two_player_throw(anna, bruno, {.number = 3, .scores = {8, 8}, .values = {2, 4}}) +
      two_player_throw(anna, bruno, {.number = 4, .scores = {10, 12}, .values = {6, 1}}) +
      two_player_throw(anna, bruno, {.number = 5, .scores = {16, 13}, .values = {1, 2}}) +
      "\n\n Il vincitore e' Anna" + two_player_credits({"Anna", 130}, {"Bruno", 80}) +
      continue_prompt + menu + farewell;
  EXPECT_EQ(run.transcript, expected);
  expect_all_drawn(run);
}

TEST(TwoPlayerMatch, LeavesTheStateAsASetEnds) {
  play("g\nAnna\nBruno\n30\n20\n2\ne\n", sets(wins1, loses2));
  using namespace dadi;
  // The loop counter is a global and keeps the value that ended the loop.
  EXPECT_EQ(i, 5);
  // The totals were 17 and 15 when the set was settled; they must be back at zero by the end of
  // the set, or the next one would start from them.
  EXPECT_EQ(ris1, 0);
  EXPECT_EQ(ris2, 0);
  EXPECT_EQ(p, 2);
  // The dice arrays, names and bets are not cleared and still describe the last set.
  EXPECT_EQ(std::vector<int>(giocatore1, giocatore1 + 5), wins1);
  EXPECT_EQ(std::vector<int>(giocatore2, giocatore2 + 5), loses2);
  EXPECT_STREQ(nome1, "Anna");
  EXPECT_STREQ(nome2, "Bruno");
  EXPECT_EQ(puntata1, 30);
  EXPECT_EQ(puntata2, 20);
}

// One set as input, with its dice and bets, and what it must leave: the credits, both starting
// from 100, and the text that announces the result.
struct Settlement {
  const char* name;
  std::vector<int> dice1, dice2;
  int bet1, bet2;
  int credit1, credit2;
  std::string result;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in its messages.
void PrintTo(const Settlement& c, std::ostream* out) { *out << c.name; }

class TwoPlayerSettlement : public testing::TestWithParam<Settlement> {};

TEST_P(TwoPlayerSettlement, MovesEachCreditByItsOwnBet) {
  const Settlement& c = GetParam();
  const GameRun run = play("g\nAnna\nBruno\n" + std::to_string(c.bet1) + "\n" +
                               std::to_string(c.bet2) + "\n2\ne\n",
                           sets(c.dice1, c.dice2));
  EXPECT_EQ(dadi::credito1, c.credit1);
  EXPECT_EQ(dadi::credito2, c.credit2);
  // The settled credits must be followed by the continue prompt, so no case here may bring a
  // credit to exactly zero, which would end the match without asking.
  const std::string ending = c.result +
                             two_player_credits({"Anna", c.credit1}, {"Bruno", c.credit2}) +
                             continue_prompt + menu + farewell;
  EXPECT_TRUE(run.transcript.ends_with(ending)) << run.transcript;
  expect_all_drawn(run);
}

// Signs are applied as they stand: a winner's -10 gives 100 + (-10) = 90, a loser's -10 gives 100
// - (-10) = 110, and a draw subtracts both bets, so -7 and -3 give 107 and 103.
INSTANTIATE_TEST_SUITE_P(
    Cases, TwoPlayerSettlement,
    testing::Values(
        Settlement{"FirstWins", wins1, loses2, 30, 50, 130, 50, "\n\n Il vincitore e' Anna"},
        Settlement{"SecondWins", loses2, wins1, 30, 50, 70, 150, "\n\n Il vincitore e' Bruno"},
        Settlement{"DrawCostsBothTheirOwnBets", wins1, wins1, 10, 20, 90, 80, "\n\n Parita'"},
        Settlement{"ZeroBetsChangeNothing", wins1, loses2, 0, 0, 100, 100,
                   "\n\n Il vincitore e' Anna"},
        Settlement{"NegativeBetOfTheWinnerLowersIt", wins1, loses2, -10, 5, 90, 95,
                   "\n\n Il vincitore e' Anna"},
        Settlement{"NegativeBetOfTheLoserRaisesIt", wins1, loses2, 5, -10, 105, 110,
                   "\n\n Il vincitore e' Anna"},
        Settlement{"NegativeBetsInADrawRaiseBoth", low, low, -7, -3, 107, 103, "\n\n Parita'"},
        Settlement{"WinningTheWholeCreditDoublesIt", high, low, 100, 1, 200, 99,
                   "\n\n Il vincitore e' Anna"}),
    case_name);

TEST(TwoPlayerMatch, BetAboveTheCreditIsRefusedAndAskedAgain) {
  // A bet equal to the whole credit is accepted: 101 is refused, 100 is taken. Only the player
  // whose bet was refused is asked again, so 150 and then 7 both belong to player 2.
  const GameRun run = play("g\nAnna\nBruno\n101\n100\n150\n7\n2\ne\n", sets(wins1, loses2));
  EXPECT_THAT(
      run.transcript,
      HasSubstr("[CLS]" + two_player_credits({"Anna", 100}, {"Bruno", 100}) +
                "\n\n\n\t Anna fai la tua puntata = " + refusal +
                "\n\n\n\t Anna fai la tua puntata = " + "\n\n\t Bruno fai la tua puntata = " +
                refusal + "\n\n\t Bruno fai la tua puntata = " + "[CLS]"))
      << run.transcript;
  EXPECT_EQ(dadi::credito1, 200);
  EXPECT_EQ(dadi::credito2, 93);
}

TEST(TwoPlayerMatch, BetThatIsNoNumberIsAskedAgainAndNeverReused) {
  // The 30 after the word must be dropped with its line, otherwise it would answer the repeated
  // prompt. The long number does not fit 32 bits and counts as no number; 40 and 5 are the bets
  // that hold.
  const GameRun run =
      play("g\nAnna\nBruno\ntrenta 30\n99999999999\n40\n-\n5\n2\ne\n", sets(wins1, loses2));
  EXPECT_THAT(run.transcript, HasSubstr("\n\n\n\t Anna fai la tua puntata = " + not_a_number +
                                "\n\n\n\t Anna fai la tua puntata = " + not_a_number +
                                "\n\n\n\t Anna fai la tua puntata = " +
                                "\n\n\t Bruno fai la tua puntata = " + not_a_number +
                                "\n\n\t Bruno fai la tua puntata = [CLS]"))
      << run.transcript;
  EXPECT_EQ(dadi::credito1, 140);
  EXPECT_EQ(dadi::credito2, 95);
}

TEST(TwoPlayerMatch, BetThatWouldTakeACreditOutOfRangeIsRefused) {
  // 100 - (-2147483548) is one past the largest credit; one less just fits.
  const GameRun run = play("g\nAnna\nBruno\n-2147483548\n-2147483648\n-2147483547\n0\n2\ne\n",
                           sets(loses2, wins1));
  EXPECT_THAT(run.transcript, HasSubstr("\n\n\n\t Anna fai la tua puntata = " + out_of_limits +
                                "\n\n\n\t Anna fai la tua puntata = " + out_of_limits +
                                "\n\n\n\t Anna fai la tua puntata = " +
                                "\n\n\t Bruno fai la tua puntata = [CLS]"))
      << run.transcript;
  // Player 1 loses 15 to 17, so the accepted bet is subtracted: 100 - (-2147483547) = 2147483647,
  // the largest 32-bit value.
  EXPECT_EQ(dadi::credito1, 2147483647);
}

TEST(TwoPlayerMatch, WholeCreditLostEndsTheMatchWithOneKey) {
  // The input has no continue answer: after the lost set, the next line read is already the menu's
  // e.
  const GameRun run = play("g\nAnna\nBruno\n100\n10\ne\n", sets(loses2, wins1));
  EXPECT_TRUE(run.transcript.ends_with("\n\n Il vincitore e' Bruno" +
                                       two_player_credits({"Anna", 0}, {"Bruno", 110}) +
                                       match_over + menu + farewell))
      << run.transcript;
  EXPECT_THAT(run.transcript, Not(HasSubstr(continue_prompt)));
  // Nobody typed this 2; a match that ends by itself must still leave p at a value that stops the
  // loop in duegiocatori.
  EXPECT_EQ(dadi::p, 2);
}

TEST(TwoPlayerMatch, BothCreditsSpentInADrawEndTheMatchOnce) {
  // The draw takes 100 from each player. Two spent credits must still give a single closing
  // message, directly after the credits and before the menu.
  const GameRun run = play("g\nAnna\nBruno\n100\n100\ne\n", sets(wins1, wins1));
  EXPECT_TRUE(run.transcript.ends_with("\n\n Parita'" +
                                       two_player_credits({"Anna", 0}, {"Bruno", 0}) +
                                       match_over + menu + farewell))
      << run.transcript;
}

TEST(TwoPlayerMatch, CreditBelowZeroDoesNotEndTheMatch) {
  // Player 1 wins, so the bet is added: 100 + (-150) = -50. A negative credit is not a spent one,
  // and the continue prompt still appears.
  const GameRun run = play("g\nAnna\nBruno\n-150\n0\n2\ne\n", sets(wins1, loses2));
  EXPECT_EQ(dadi::credito1, -50);
  EXPECT_THAT(run.transcript, HasSubstr(continue_prompt));
}

TEST(TwoPlayerMatch, ContinueWithOnePlaysAnotherSetWithTheSettledCredits) {
  // The second set swaps the dice, so player 2 wins it: 130 - 5 = 125 and 80 + 5 = 85. Its first
  // heading must show the settled credits of 130 and 80 but scores of zero.
  const GameRun run = play("g\nAnna\nBruno\n30\n20\n1\n5\n5\n2\ne\n",
                           concat(sets(wins1, loses2), sets(loses2, wins1)));
  const Side anna{"Anna", 130};
  const Side bruno{"Bruno", 80};
  EXPECT_THAT(
      run.transcript,
      HasSubstr(continue_prompt + "[CLS]" + two_player_credits(anna, bruno) +
                "\n\n\n\t Anna fai la tua puntata = " + "\n\n\t Bruno fai la tua puntata = " +
                two_player_throw(anna, bruno, {.number = 1, .scores = {0, 0}, .values = {4, 3}})))
      << run.transcript;
  EXPECT_EQ(dadi::credito1, 125);
  EXPECT_EQ(dadi::credito2, 85);
  expect_all_drawn(run);
}

class ContinueChoice : public testing::TestWithParam<InputCase> {};

TEST_P(ContinueChoice, AnythingButOneEndsTheMatch) {
  const GameRun run =
      play("g\nAnna\nBruno\n30\n20\n" + GetParam().input + "\ne\n", sets(wins1, loses2));
  EXPECT_TRUE(run.transcript.ends_with(continue_prompt + menu + farewell)) << run.transcript;
  // The cases type different numbers, so the check is only that p does not hold the value for
  // continuing.
  EXPECT_NE(dadi::p, 1);
  expect_all_drawn(run);
}

INSTANTIATE_TEST_SUITE_P(Answers, ContinueChoice,
                         testing::Values(InputCase{"Two", "2"}, InputCase{"Zero", "0"},
                                         InputCase{"Three", "3"}, InputCase{"MinusOne", "-1"},
                                         InputCase{"TwoWithALeadingZero", "02"}),
                         case_name);

// Only a number decides: anything else drops its line and asks again.
class ContinueAnswerThatIsNoNumber : public testing::TestWithParam<InputCase> {};

TEST_P(ContinueAnswerThatIsNoNumber, AsksAgainAndTheNextNumberDecides) {
  // The 2 on the following line ends the match. In the case "abc 1" the 1 must go with its line,
  // or it would start another set.
  const GameRun run = play("g\nAnna\nBruno\n30\n20\n" + GetParam().input + "\n2\ne\n",
                           sets(wins1, loses2));
  EXPECT_TRUE(run.transcript.ends_with(continue_prompt + not_an_answer + continue_prompt + menu +
                                       farewell))
      << run.transcript;
  EXPECT_EQ(dadi::p, 2);
  expect_all_drawn(run);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ContinueAnswerThatIsNoNumber,
    testing::Values(InputCase{"No", "no"}, InputCase{"Si", "si"}, InputCase{"S", "s"},
                    InputCase{"WordBeforeANumber", "abc 1"},
                    InputCase{"NumberOutsideThirtyTwoBits", "99999999999"},
                    InputCase{"LoneSign", "-"}),
    case_name);

TEST(TwoPlayerMatch, WordLeftOnTheBetLineDoesNotAnswerTheContinuePrompt) {
  // The bet read takes 20 and leaves the x, which then reaches the continue prompt. There it is no
  // number, so its line is dropped and the question repeated; the 1 on the next line starts the
  // second set.
  const GameRun run = play("g\nAnna\nBruno\n30\n20x\n1\n5\n5\n2\ne\n",
                           concat(sets(wins1, loses2), sets(loses2, wins1)));
  EXPECT_THAT(run.transcript, HasSubstr(continue_prompt + not_an_answer + continue_prompt +
                                        "[CLS]" + two_player_credits({"Anna", 130}, {"Bruno", 80})))
      << run.transcript;
  EXPECT_TRUE(run.transcript.ends_with(continue_prompt + menu + farewell));
  expect_all_drawn(run);
}

// From such a credit every bet is either above it or cannot be settled.
TEST(TwoPlayerMatch, CreditThatAdmitsNoBetEndsTheMatchLikeASpentOne) {
  const GameRun run = play("g\nAnna\nBruno\n-2147483547\n-2147483547\ne\n",
                           sets(loses2, wins1));
  // Player 2 wins with a negative bet: 100 + (-2147483547) = -2147483447. A bet no higher than
  // that credit would, if won, bring it to -4294966894 or lower, beyond 32 bits, so the match ends
  // without a continue answer in the input.
  EXPECT_EQ(dadi::credito2, -2147483447);
  EXPECT_TRUE(run.transcript.ends_with(
      "\n\n Il vincitore e' Bruno" +
      two_player_credits({"Anna", 2147483647}, {"Bruno", -2147483447}) + match_over + menu +
      farewell))
      << run.transcript;
  EXPECT_EQ(dadi::p, 2);
}

TEST(TwoPlayerMatch, CreditsDownToTheLastThatAdmitsABetPlayOn) {
  // -1073741824 can still bet itself: winning doubles it to the smallest credit.
  const GameRun run = play("g\nAnna\nBruno\n-1073741924\n0\n2\ne\n", sets(wins1, loses2));
  // Reached by winning with a negative bet: 100 + (-1073741924).
  EXPECT_EQ(dadi::credito1, -1073741824);
  EXPECT_TRUE(run.transcript.ends_with(continue_prompt + menu + farewell)) << run.transcript;
}

TEST(TwoPlayerMatch, CharactersAfterTheMenuChoiceBecomeTheFirstName) {
  // The menu takes the g and the first name read drops one more character, the a, which is
  // normally the line break. The name is what remains of that line, and the next line goes to
  // player 2.
  const GameRun run = play("gabc\nBruno\n5\n5\n2\ne\n", sets(wins1, loses2));
  EXPECT_STREQ(dadi::nome1, "bc");
  EXPECT_STREQ(dadi::nome2, "Bruno");
  EXPECT_TRUE(run.transcript.starts_with(menu + opening + "[CLS]"));
}

TEST(TwoPlayerMatch, EmptyNameShowsNothingBetweenTheTexts) {
  // The first line break ends the menu line and the second is the empty name itself. The three
  // spaces in the throw prompt are the one before the name and the two after it.
  const GameRun run = play("g\n\nBruno\n5\n5\n2\ne\n", sets(loses2, wins1));
  EXPECT_THAT(run.transcript, HasSubstr("\n\n\t\tCredito  = 100 -- Credito Bruno = 100"));
  EXPECT_THAT(run.transcript, HasSubstr("\n\n\n\t  fai la tua puntata = "));
  EXPECT_THAT(run.transcript, HasSubstr("\n\n\n Lancia il dado   [KEY]"));
}

TEST(TwoPlayerMatch, NamesOfNineteenCharactersShowWholeAndLongerOnesAreCut) {
  // A name array has 20 bytes, one of them for the terminating zero. The first name is exactly 19
  // characters long; the second is cut after its nineteenth.
  const GameRun run = play("g\nAnna Maria Bianchi!\nBruno Rossi Verdi Neri\n5\n5\n2\ne\n",
                           sets(wins1, loses2));
  EXPECT_STREQ(dadi::nome1, "Anna Maria Bianchi!");
  EXPECT_STREQ(dadi::nome2, "Bruno Rossi Verdi N");
  EXPECT_THAT(run.transcript, HasSubstr("\n\n Il vincitore e' Anna Maria Bianchi!"));
  expect_all_drawn(run);
}

TEST(TwoPlayerMatch, PlaysFromAFileWithWindowsLineBreaks) {
  // The discard after the menu choice must take the carriage return and the line feed together,
  // otherwise the first name would be read from the remainder of the menu line.
  const GameRun run = play("G\r\nAlice\r\nBob\r\n10\r\n10\r\n2\r\ne\r\n", sets(wins1, loses2));
  EXPECT_STREQ(dadi::nome1, "Alice");
  EXPECT_STREQ(dadi::nome2, "Bob");
  EXPECT_TRUE(run.transcript.ends_with(two_player_credits({"Alice", 110}, {"Bob", 90}) +
                                       continue_prompt + menu + farewell))
      << run.transcript;
  expect_all_drawn(run);
}

TEST(TwoPlayerMatch, NamesNeverCarryControlCharactersToTheScreen) {
  const GameRun run = play("g\n\x1b[?25l\x1b]0;pwned\x07Mario\nB\x1b[2J\n5\n5\n2\ne\n",
                           sets(wins1, loses2));
  // Each escape or bell character becomes one question mark, while the printable rest of the
  // sequence stays. The replaced characters count towards the 19, so the name is cut after Mar.
  EXPECT_STREQ(dadi::nome1, "?[?25l?]0;pwned?Mar");
  EXPECT_STREQ(dadi::nome2, "B?[2J");
  EXPECT_EQ(run.transcript.find_first_of("\x1b\x07"), std::string::npos) << run.transcript;
}

TEST(TwoPlayerMatch, SecondNumberOnTheFirstBetLineIsTheSecondBet) {
  // The number left on the line answers the second prompt without a new line being typed, so the
  // following 2 is already the continue answer.
  const GameRun run = play("g\nAnna\nBruno\n30 20\n2\ne\n", sets(wins1, loses2));
  EXPECT_EQ(dadi::puntata1, 30);
  EXPECT_EQ(dadi::puntata2, 20);
  EXPECT_EQ(dadi::credito2, 80);
  expect_all_drawn(run);
}

TEST(TwoPlayerMatch, SecondMatchAsksTheNamesAgainAndStartsFromAHundred) {
  // The first match ends by itself when player 1 loses all 100, so g comes directly after the
  // bets. The 110 player 2 had won must not carry over: both start again at 100, and winning a bet
  // of 1 gives 101.
  const GameRun run = play("g\nAnna\nBruno\n100\n10\ng\nCarla\nDario\n1\n1\n2\ne\n",
                           concat(sets(loses2, wins1), sets(wins1, loses2)));
  EXPECT_THAT(run.transcript, HasSubstr(match_over + menu + opening + "[CLS]" +
                                two_player_credits({"Carla", 100}, {"Dario", 100})));
  EXPECT_THAT(run.transcript,
              HasSubstr(two_player_throw({"Carla", 100}, {"Dario", 100},
                                         {.number = 1, .scores = {0, 0}, .values = {3, 4}})));
  EXPECT_EQ(dadi::credito1, 101);
  expect_all_drawn(run);
}

class EndOfInputInTheMatch : public testing::TestWithParam<InputCase> {};

TEST_P(EndOfInputInTheMatch, EndsTheProgramAtOnce) {
  const GameRun run = play(GetParam().input, sets(wins1, loses2));
  EXPECT_TRUE(run.ended);
  EXPECT_EQ(run.exit_status, 0);
  // Each input gets past the menu, so a transcript ending with it would mean the game had gone
  // back there instead of stopping at the read that found no input.
  EXPECT_FALSE(run.transcript.ends_with(menu)) << "no menu after the input has ended";
}

// In the last two cases the bet is refused first, so the input ends at the repeated prompt; asking
// again must not loop forever.
INSTANTIATE_TEST_SUITE_P(
    AtEachRead, EndOfInputInTheMatch,
    testing::Values(InputCase{"AtTheDiscard", "g"}, InputCase{"AtTheFirstName", "g\n"},
                    InputCase{"InsideTheFirstName", "g\nAnna"},
                    InputCase{"AtTheSecondName", "g\nAnna\n"},
                    InputCase{"AtTheFirstBet", "g\nAnna\nBruno\n"},
                    InputCase{"AtTheSecondBet", "g\nAnna\nBruno\n30\n"},
                    InputCase{"AtTheContinuePrompt", "g\nAnna\nBruno\n30\n20\n"},
                    InputCase{"AfterARefusedBet", "g\nAnna\nBruno\n101\n"},
                    InputCase{"AfterABetThatIsNoNumber", "g\nAnna\nBruno\nabc\n"}),
    case_name);

}  // namespace

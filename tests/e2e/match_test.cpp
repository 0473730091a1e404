#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/pty_session.hpp"
#include "e2e/screen_texts.hpp"

namespace {

using namespace std::chrono_literals;

using screen_texts::continue_prompt;
using screen_texts::menu_prompt;

// Every die value and running total the screens showed, side by side.
std::map<std::string, std::vector<std::pair<int, int>>> throws_shown(const std::string& screen) {
  static const std::regex shown(
      R"(Lancia il dado (\S+)  ?(\d+)\r\n\r\n Punteggio totale = (\d+))");
  std::map<std::string, std::vector<std::pair<int, int>>> throws;
  for (std::sregex_iterator it(screen.begin(), screen.end(), shown), end; it != end; ++it) {
    throws[(*it)[1]].emplace_back(std::stoi((*it)[2]), std::stoi((*it)[3]));
  }
  return throws;
}

// Checks that each side's five values are die values and its totals add up;
// returns the final total.
int final_total(const std::vector<std::pair<int, int>>& throws) {
  EXPECT_EQ(throws.size(), 5U);
  int total = 0;
  for (const auto& [value, shown_total] : throws) {
    EXPECT_GE(value, 1);
    EXPECT_LE(value, 6);
    total += value;
    EXPECT_EQ(shown_total, total);
  }
  return total;
}

void end_at_the_menu(PtySession& game) {
  ASSERT_TRUE(game.wait_for(menu_prompt));
  game.type("e\n");
  ASSERT_TRUE(game.wait_for(screen_texts::pause_prompt));
  game.type("k");
  EXPECT_TRUE(exited_with(game.wait_exit(), 0));
}

// How long one of the game's waits lasts in each build the tests drive.
constexpr std::chrono::milliseconds real_wait{DADI_GAME_WAIT_MS};
constexpr std::chrono::milliseconds quick_wait{DADI_QUICK_WAIT_MS};

// Presses a key at the side's throw prompt and checks that its value came
// after a wait: never sooner than one after the key.
void throw_for(PtySession& game, const std::string& name, std::chrono::milliseconds wait) {
  ASSERT_TRUE(game.wait_for("Lancia il dado " + name + "  "));
  const auto pressed = std::chrono::steady_clock::now();
  game.type("z");
  ASSERT_TRUE(game.wait_for("Punteggio totale = "));
  EXPECT_GE(std::chrono::steady_clock::now() - pressed, wait) << "the value came early";
}

TEST(MatchOnATerminal, TwoPlayersPlayAWholeSet) {
  PtySession game;
  ASSERT_TRUE(game.wait_for(menu_prompt));
  game.type("g\n");
  ASSERT_TRUE(game.wait_for("Giocatore 1 inserisci il tuo nome = "));
  game.type("Anna\n");
  ASSERT_TRUE(game.wait_for("Giocatore 2 inserisci il tuo nome = "));
  game.type("Bruno\n");
  ASSERT_TRUE(game.wait_for("Anna fai la tua puntata = "));
  game.type("30\n");
  ASSERT_TRUE(game.wait_for("Bruno fai la tua puntata = "));
  game.type("20\n");
  for (int number = 1; number <= 5; ++number) {
    ASSERT_TRUE(game.wait_for("Lancio numero " + std::to_string(number)));
    throw_for(game, "Anna", quick_wait);
    throw_for(game, "Bruno", quick_wait);
    game.type("z");  // pressed during the wait: kept for the screen's last key read
  }
  ASSERT_TRUE(game.wait_for(continue_prompt));
  const std::string screen = game.output();
  EXPECT_EQ(screen.find('z', screen.find("Lancio numero 1")), std::string::npos)
      << "keys are never echoed";

  auto throws = throws_shown(screen);
  const int anna = final_total(throws["Anna"]);
  const int bruno = final_total(throws["Bruno"]);
  const std::string result = anna > bruno   ? "Il vincitore e' Anna"
                             : anna < bruno ? "Il vincitore e' Bruno"
                                            : "Parita'";
  const int credit_anna = anna > bruno ? 130 : 70;
  const int credit_bruno = anna < bruno ? 120 : 80;
  EXPECT_NE(screen.find(result + "\r\n\r\n\t\tCredito Anna = " + std::to_string(credit_anna) +
                        " -- Credito Bruno = " + std::to_string(credit_bruno)),
            std::string::npos)
      << screen;
  game.type("2\n");
  end_at_the_menu(game);
}

TEST(MatchOnATerminal, OnePlayerPlaysAWholeSetAgainstTheComputer) {
  PtySession game;
  ASSERT_TRUE(game.wait_for(menu_prompt));
  game.type("p\n");
  ASSERT_TRUE(game.wait_for("Giocatore 1 inserisci il tuo nome = "));
  game.type("Anna\n");
  ASSERT_TRUE(game.wait_for("Anna fai la tua puntata = "));
  game.type("40\n");
  for (int number = 1; number <= 5; ++number) {
    ASSERT_TRUE(game.wait_for("Lancio numero " + std::to_string(number)));
    throw_for(game, "Anna", quick_wait);
    // The computer throws with no key press.
    ASSERT_TRUE(game.wait_for("Lancia il dado computer "));
    ASSERT_TRUE(game.wait_for("Punteggio totale = "));
    game.type("z");
  }
  ASSERT_TRUE(game.wait_for(continue_prompt));
  const std::string screen = game.output();
  auto throws = throws_shown(screen);
  const int anna = final_total(throws["Anna"]);
  const int computer = final_total(throws["computer"]);
  const std::string result = anna > computer   ? "Il vincitore e' Anna"
                             : anna < computer ? "Il vincitore e' il computer"
                                               : "Parita'";
  const int credit = anna > computer ? 140 : 60;
  EXPECT_NE(screen.find(result + "\r\n\r\n\t\t\tCredito Anna = " + std::to_string(credit)),
            std::string::npos)
      << screen;
  game.type("2\n");
  end_at_the_menu(game);
}

// The game's own waits, as a player sits through them: each step of a
// throw comes a whole 1.5 s after the one before it, and a key pressed
// meanwhile is kept, unseen, for the key read after them. Counted from the
// key, which the game reads after it is typed: the n-th step shows no
// sooner than n waits after it.
TEST(WaitsOnATerminal, EachStepOfAThrowComesAfterTheGamesOwnWait) {
  PtySession game({.real_waits = true});
  ASSERT_TRUE(game.wait_for(menu_prompt));
  game.type("p\nAnna\n10\n");
  ASSERT_TRUE(game.wait_for("Lancia il dado Anna  "));
  const auto pressed = std::chrono::steady_clock::now();
  game.type("z");
  int waits = 0;
  for (const std::string_view step :
       {"Punteggio totale = ", "Lancia il dado computer ", "Punteggio totale = "}) {
    ASSERT_TRUE(game.wait_for(step));
    EXPECT_GE(std::chrono::steady_clock::now() - pressed, ++waits * real_wait)
        << "\"" << step << "\" came early";
  }
  // During the last wait, before the computer's total.
  game.type("k");
  ASSERT_TRUE(game.wait_for("Lancio numero 2")) << "the key was lost";
  EXPECT_EQ(game.output().find('k', game.output().find("Lancio numero 1")), std::string::npos)
      << "a key pressed during a wait is never echoed";
  game.send_signal(SIGINT);
  EXPECT_TRUE(killed_by(game.wait_exit(), SIGINT));
}

}  // namespace

/*
 * Checks how row_layout::lay_out breaks one screen row into the rows of a narrower window, in two
 * passes. A table of cases pins the exact output, blanks included, for one row at one width. Then
 * a sweep lays out a list of screen rows at five widths and checks only rules that hold whatever
 * the breaks are: the width, what may start or end a row, and the order of the words. The sweep
 * measures with text_cells, so tabs and wide letters count as cells, not bytes, and it compares
 * word by word, so blanks dropped at a break do not matter.
 */
#include "console/screen/row_layout.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "console/text/text_cells.hpp"
#include "support/case_name.hpp"

namespace {

using testing::ElementsAre;

// A row of the game's screens laid out in a window of a given width.
struct LayoutCase {
  const char* name;
  // Leading tabs are part of the input: a title after three tabs is centred anew in a narrower
  // window, while a menu item after one tab keeps its indent if it fits.
  std::string row;
  // In cells, not bytes.
  std::size_t width;
  // Top to bottom. The blank at a break is dropped, but a prompt's last blank stays, since the
  // typed line follows it.
  std::vector<std::string> rows;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LayoutCase; a failure then shows the case's name.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

class Layout : public testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, KeepsWordsAndValuesWhole) {
  EXPECT_EQ(row_layout::lay_out(GetParam().row, GetParam().width), GetParam().rows);
}

// Centring halves the free cells and rounds down: 14 cells of title in 21 leave 7, so 3 blanks go
// before it. A value holds to its name even where a break after "=" would fit: in 16 cells
// "Credito Mario =" takes 15, yet the row breaks before "Mario = 100". Only when name and value
// are together too wide do they part: "Massimiliano = 100" takes 18 cells, and the window has 14.
INSTANTIATE_TEST_SUITE_P(
    Rows, Layout,
    testing::Values(
        LayoutCase{"TitleThatFitsIsItself", "\t\t\t Gioco dei Dadi", 80, {"\t\t\t Gioco dei Dadi"}},
        LayoutCase{"CentredTitleStaysCentred", "\t\t\t Gioco dei Dadi", 21, {"   Gioco dei Dadi"}},
        LayoutCase{"TitleThatFitsANarrowWindowIsCentredInIt", "\t\t\t Gioco dei Dadi", 40,
                   {"             Gioco dei Dadi"}},
        LayoutCase{"IndentedRowThatFitsANarrowWindowIsItself", "\t - E - Esci", 40, {"\t - E - Esci"}},
        LayoutCase{"ThrowNumberStaysCentred", "\t\t\t\tLancio numero 1", 21, {"   Lancio numero 1"}},
        LayoutCase{"MenuItemGoesToTheLeftEdgeAndBreaksAtABlank",
                   "\t - I - Informazioni sul gioco", 21, {"- I - Informazioni", "sul gioco"}},
        LayoutCase{"CreditKeepsItsValueBesideItsLabel", "\t\t\tCredito Mario = 100", 16,
                   {"Credito", "Mario = 100"}},
        LayoutCase{"CreditThatFitsWithoutItsTabsIsCentred", "\t\t\tCredito Mario = 100", 21,
                   {" Credito Mario = 100"}},
        LayoutCase{"ScoresBreakBetweenTheirPairs",
                   "\t\tPunteggio Mario = 0 -- Punteggio Computer = 0", 40,
                   {"Punteggio Mario = 0 --", "Punteggio Computer = 0"}},
        LayoutCase{"HalvesTooWideForARowBreakInside",
                   "\t\tCredito Massimiliano = 100 -- Credito Bice = 100", 21,
                   {"Credito", "Massimiliano = 100 --", "Credito Bice = 100"}},
        LayoutCase{"ThrowNumberNeverAloneOnARow", "\t\t\t\tLancio numero 1", 10, {"Lancio", "numero 1"}},
        LayoutCase{"DieValueWithTheName", " Lancia il dado Mario  4", 21, {"Lancia il dado", "Mario  4"}},
        LayoutCase{"PromptKeepsItsLastBlankForTheLine", "\tGiocatore 1 inserisci il tuo nome = ", 21,
                   {"Giocatore 1 inserisci", "il tuo nome = "}},
        LayoutCase{"BetPromptKeepsEqualsWithItsLabel", "\t Mario fai la tua puntata = ", 21,
                   {"Mario fai la tua", "puntata = "}},
        LayoutCase{"NameOfTwoWordsStaysWithItsLabel",
                   "\tGiocatore 1 inserisci il tuo nome = Massimiliano Rossi", 48,
                   {"Giocatore 1 inserisci il tuo", "nome = Massimiliano Rossi"}},
        LayoutCase{"NameTooWideForARowWithItsLabelBreaksAtItsBlank",
                   "\tGiocatore 1 inserisci il tuo nome = Massimiliano Rossi", 20,
                   {"Giocatore 1", "inserisci il tuo", "nome = Massimiliano", "Rossi"}},
        LayoutCase{"WideLettersCountTwoCells", "\t\t\tCredito \xe4\xb8\xad\xe6\x96\x87\xe4\xb8\xad\xe6\x96\x87\xe4\xb8\xad\xe6\x96\x87 = 100", 20,
                   {"Credito", "\xe4\xb8\xad\xe6\x96\x87\xe4\xb8\xad\xe6\x96\x87\xe4\xb8\xad\xe6\x96\x87 = 100"}},
        LayoutCase{"WordWiderThanTheWindowIsCutBetweenLetters", "Precipitevolissimevolmente", 10,
                   {"Precipitev", "olissimevo", "lmente"}},
        LayoutCase{"LabelAndValueTooWideTogetherPart", "Credito Massimiliano = 100", 14,
                   {"Credito", "Massimiliano =", "100"}},
        LayoutCase{"ColoursTakeNoCell", "\x1b[107m\x1b[94m", 1, {"\x1b[107m\x1b[94m"}}),
    case_name);

// The width given is far beyond the length of these rows, so the column after the text is its
// whole width, with tabs counted from column 0.
std::size_t cells(const std::string& text) {
  return text_cells::column_after(text, std::numeric_limits<std::size_t>::max() / 2);
}

// Splits at runs of blanks and tabs, so indents and double blanks leave no trace in the result.
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> found;
  for (std::string word; in >> word;) found.push_back(word);
  return found;
}

// Takes a copy because it strips the sign: "-2147483648" is a number, while "-" and "--" are not
// and may start a row.
bool is_number(std::string word) {
  if (!word.empty() && word[0] == '-') word.erase(0, 1);
  return !word.empty() && word.find_first_not_of("0123456789") == std::string::npos;
}

// Every row of the game's screens, with long and wide names, at the widths
// of phones and narrow panes: each fits, keeps its words in order, and no
// value or "=" starts a row, nor does "=" end one but a prompt's last.
TEST(Layout, EveryScreenRowFitsAPhoneWhole) {
  const std::vector<std::string> screen_rows = {
      "\t\t\t Gioco dei Dadi", "\t\t\tMenu' principale", "\t - I - Informazioni sul gioco",
      "\t - P - Gioca contro computer", "\tScegli l'operazione da eseguire e premi invio...",
      "\t\tGuida al gioco", "\t Questo gioco simula il lancio dei dadi,",
      "\t Vince chi totalizzare il maggior numero di punti possibili.",
      "\t I punti vengono visualizzati nel credito disponibile.",
      "\tPartita contro il Computer ", "\tGiocatore 1 inserisci il tuo nome = ",
      "\t\t\tCredito Massimiliano Rossi = 100", "\t\t\t      Credito Mario = -2147483648",
      "\t\tCredito Anna Maria Rossi = 100 -- Credito \xe4\xb8\xad\xe6\x96\x87\xe5\x90\x8d = 100",
      "\t\tPunteggio Mario = 0 -- Punteggio Computer = 0",
      "\t Massimiliano Rossi fai la tua puntata = ", "\t\t\t\t   Partita", "\t\t\t\tLancio numero 5",
      " Lancia il dado Massimiliano Rossi  6", " Punteggio totale = 14",
      " Il vincitore e' Massimiliano Rossi",
      "\tDigitare 1 e premere invio per continuare la partita, 2 per terminare.",
      "\tGrazie per aver giocato a Gioco dei Dadi. Arrivederci!"};
  for (const std::size_t width : {21U, 40U, 46U, 53U, 80U}) {
    for (const std::string& row : screen_rows) {
      SCOPED_TRACE(testing::Message() << "'" << row << "' at " << width);
      const std::vector<std::string> laid = row_layout::lay_out(row, width);
      if (cells(row) <= width) {
        // Itself, or a title centred in the narrower window.
        ASSERT_EQ(laid.size(), 1U);
        if (laid[0] == row) continue;
        // At 80 columns a row that fits has to come back unchanged, tabs and all.
        EXPECT_LT(width, 80U);
        const std::size_t indent = laid[0].find_first_not_of(' ');
        // Only the indent may differ; the text after it, trailing blanks included, has to match.
        EXPECT_EQ(laid[0].substr(indent), row.substr(row.find_first_not_of(" \t")));
        // What is left on the right may exceed the indent by one cell at most: 14 cells in 53 get
        // 19 before and 20 after. The subtraction is unsigned, so an indent larger than the right
        // side wraps to a huge number and fails too.
        EXPECT_LE(width - cells(laid[0]) - indent, 1U) << "not centred";
        continue;
      }
      std::vector<std::string> kept;
      for (std::size_t at = 0; at < laid.size(); ++at) {
        EXPECT_LE(cells(laid[at]), width);
        const std::vector<std::string> here = words(laid[at]);
        // Has to stop the test here, as front() and back() below are undefined on an empty vector.
        ASSERT_FALSE(here.empty());
        if (at > 0) {
          EXPECT_FALSE(is_number(here.front()) || here.front() == "=") << laid[at];
        }
        // The last row is exempt because prompts end in "= ".
        if (at + 1 < laid.size()) {
          EXPECT_NE(here.back(), "=") << laid[at];
        }
        kept.insert(kept.end(), here.begin(), here.end());
      }
      // Catches a word lost, repeated, moved or cut in two, since a cut word would count as two.
      // This holds only while each word in the list fits the narrowest width, 21.
      EXPECT_EQ(kept, words(row));
    }
  }
}

}  // namespace

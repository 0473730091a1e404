#include "console/posix/line_editor.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr LineEditor::Keys keys{0x7f, 0x15, 0x17, 0x04};  // DEL, ^U, ^W, ^D
constexpr std::string_view redraw = "\x1b" "8" "\x1b[J";

struct Typed {
  LineEditor::Outcome outcome;
  std::string line;
  std::string echo;
  std::size_t used;  // bytes taken before the line or the input ended
};

Typed type(std::string_view keystrokes) {
  LineEditor editor(keys);
  Typed typed{LineEditor::Outcome::editing, {}, {}, 0};
  for (const char byte : keystrokes) {
    ++typed.used;
    typed.outcome = editor.take(static_cast<unsigned char>(byte), typed.echo);
    if (typed.outcome != LineEditor::Outcome::editing) break;
  }
  typed.line = editor.line();
  return typed;
}

struct EditCase {
  const char* name;
  std::string keystrokes;
  std::string line;
};

void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

class LineEditing : public testing::TestWithParam<EditCase> {};

TEST_P(LineEditing, GivesTheLineATerminalWould) {
  const Typed typed = type(GetParam().keystrokes);
  EXPECT_EQ(typed.outcome, LineEditor::Outcome::line_ended);
  EXPECT_EQ(typed.line, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LineEditing,
    testing::Values(
        EditCase{"Plain", "Anna\n", "Anna\n"},
        EditCase{"CarriageReturnEndsTheLine", "30\r", "30\n"},
        EditCase{"EmptyLine", "\n", "\n"},
        EditCase{"BlanksAndTabsAreKept", " a\tb \n", " a\tb \n"},
        EditCase{"EraseTakesTheLastCharacter", "Annx\x7f" "a\n", "Anna\n"},
        EditCase{"BackspaceErasesToo", "Annx\ba\n", "Anna\n"},
        EditCase{"EraseOnAnEmptyLineDoesNothing", "\x7f\x7f" "5\n", "5\n"},
        EditCase{"EraseTakesAWholeUtf8Letter", "cit\xc3\xa0\x7f" "a\n", "cita\n"},
        EditCase{"KillClearsTheLine", "wrong\x15right\n", "right\n"},
        EditCase{"WordEraseTakesTheLastWord", "Anna Maria  \x17" "Bice\n", "Anna Bice\n"},
        EditCase{"ArrowsAreIgnored", "3\x1b[D\x1b[A" "0\n", "30\n"},
        EditCase{"FunctionKeysAreIgnored", "\x1bOP\x1b[15~7\n", "7\n"},
        EditCase{"AltWithAKeyIsIgnored", "\x1b" "x1\n", "1\n"},
        EditCase{"OtherControlKeysAreIgnored", "\x01" "1\x02\n", "1\n"},
        EditCase{"EndOfFileInsideALineIsIgnored", "12\x04" "3\n", "123\n"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(LineEditor, EndOfFileOnAnEmptyLineEndsTheInput) {
  const Typed typed = type("ab\x15\x04rest\n");
  EXPECT_EQ(typed.outcome, LineEditor::Outcome::input_ended);
  EXPECT_EQ(typed.used, 4U) << "nothing after it is taken";
}

TEST(LineEditor, StopsAtTheFirstLineBreak) {
  const Typed typed = type("1\n2\n");
  EXPECT_EQ(typed.line, "1\n");
  EXPECT_EQ(typed.used, 2U);
}

TEST(LineEditor, EchoesWhatIsTypedAndRedrawsAfterAnErase) {
  EXPECT_EQ(type("ab\n").echo, "ab\n");
  EXPECT_EQ(type("ab\x7f" "c\n").echo, "ab" + std::string(redraw) + "a" + "c\n");
  EXPECT_EQ(type("\x1b[A\x01x\n").echo, "x\n") << "ignored keys show nothing";
}

TEST(LineEditor, ALineHoldsAtMostTheLongestLine) {
  const Typed typed = type(std::string(LineEditor::longest_line + 10, 'a') + "\n");
  EXPECT_EQ(typed.line.size(), LineEditor::longest_line + 1);
}

}  // namespace

/*
 * Checks the conversion between the console's UTF-16 and the game's UTF-8, in both directions.
 * Each case feeds its pieces in order to one converter and compares the joined output, so a
 * character cut between two pieces comes out whole only if the converter keeps its first part
 * until the next `take`. Input that forms no character becomes U+FFFD, and the text after it is
 * still converted.
 */
#include "console/windows/wide_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_name.hpp"

namespace {

// What the console hands over, in the pieces it comes in, and the UTF-8 the
// game gets.
struct DecodeCase {
  const char* name;
  std::vector<std::wstring> pieces;
  std::string utf8;
};

void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.name; }

class FromTheConsole : public testing::TestWithParam<DecodeCase> {};

TEST_P(FromTheConsole, GivesTheGameUtf8) {
  // One decoder serves all the pieces; a new one for each would lose the half of a surrogate pair
  // kept from the piece before.
  wide_text::Decoder decoder;
  std::string utf8;
  for (const std::wstring& piece : GetParam().pieces) utf8 += decoder.take(piece);
  EXPECT_EQ(utf8, GetParam().utf8);
}

const std::string replacement = "\xef\xbf\xbd";  // U+FFFD

// The pair 0xd83c 0xdfb2 means 0x10000 + (0x3c << 10) + 0x3b2 = U+1F3B2, four bytes in UTF-8.
// Literals are split before a b because a hex escape takes in every hex digit that follows, and b
// is one.
INSTANTIATE_TEST_SUITE_P(
    WideText, FromTheConsole,
    testing::Values(
        DecodeCase{"Ascii", {L"Anna\r\n"}, "Anna\r\n"},
        DecodeCase{"ItalianAccents", {L"Niccol\u00f2 \u00e0\u00e8\u00e9\u00ec\u00f2\u00f9"},
                   "Niccol\xc3\xb2 \xc3\xa0\xc3\xa8\xc3\xa9\xc3\xac\xc3\xb2\xc3\xb9"},
        DecodeCase{"GreekAndCyrillic", {L"\u03a3\u03c9\u03ba \u0414\u043c\u0438"},
                   "\xce\xa3\xcf\x89\xce\xba \xd0\x94\xd0\xbc\xd0\xb8"},
        DecodeCase{"SurrogatePair", {L"\xd83c\xdfb2"}, "\xf0\x9f\x8e\xb2"},  // a die
        DecodeCase{"SurrogatePairCutBetweenTwoReads", {L"a\xd83c", L"\xdfb2" L"b"},
                   "a\xf0\x9f\x8e\xb2" "b"},
        DecodeCase{"LoneLowSurrogate", {L"a\xdfb2" L"b"}, "a" + replacement + "b"},
        DecodeCase{"HighSurrogateWithoutItsPair", {L"a\xd83c" L"b"}, "a" + replacement + "b"}),
    case_name);

// What the game writes, in the pieces its buffer flushes, and the UTF-16 the
// console gets.
struct EncodeCase {
  const char* name;
  std::vector<std::string> pieces;
  std::wstring utf16;
};

void PrintTo(const EncodeCase& c, std::ostream* out) { *out << c.name; }

class ToTheConsole : public testing::TestWithParam<EncodeCase> {};

TEST_P(ToTheConsole, GivesTheConsoleUtf16) {
  wide_text::Encoder encoder;
  std::wstring utf16;
  for (const std::string& piece : GetParam().pieces) utf16 += encoder.take(piece);
  EXPECT_EQ(utf16, GetParam().utf16);
}

// The four-byte letter arrives as two, one and one bytes and gives two UTF-16 units, since its
// code point lies above U+FFFF.
INSTANTIATE_TEST_SUITE_P(
    WideText, ToTheConsole,
    testing::Values(
        EncodeCase{"Ascii", {"Credito Anna = 100"}, L"Credito Anna = 100"},
        EncodeCase{"Accents", {"Niccol\xc3\xb2"}, L"Niccol\u00f2"},
        EncodeCase{"LetterCutBetweenTwoFlushes", {"Niccol\xc3", "\xb2!"}, L"Niccol\u00f2!"},
        EncodeCase{"FourBytesCutTwice", {"\xf0\x9f", "\x8e", "\xb2"}, L"\xd83c\xdfb2"},
        EncodeCase{"ByteThatIsNoUtf8", {"a\xff" "b"}, L"a\xfffd" L"b"}),
    case_name);

}  // namespace

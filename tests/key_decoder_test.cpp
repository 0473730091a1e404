/*
 * Feeds raw terminal bytes to a KeyDecoder and checks the keys it hands out. The table of cases
 * goes through decode(), which puts a pause after every burst and gathers all the keys into one
 * list. The two tests at the end call the decoder step by step instead, because they look at its
 * state between a feed and the next key, which the gathered list cannot show.
 */
#include "console/input/key_decoder.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/case_name.hpp"

namespace {

using Kind = Key::Kind;

// The two parts of a Key the tests look at, with a member-wise equality so that whole lists can be
// compared at once.
struct Expected {
  Kind kind;
  std::string bytes;
  bool operator==(const Expected&) const = default;
};

// GoogleTest calls this to show a key in a failure. The names are indexed by the enumerator's
// value, so their order has to follow that of Key::Kind.
void PrintTo(const Expected& key, std::ostream* out) {
  static const char* const kinds[] = {"character", "control", "escape", "sequence"};
  *out << kinds[static_cast<int>(key.kind)] << " ";
  // The mask undoes sign extension: where char is signed, 0x9b would otherwise print as ffffff9b.
  // There is no padding, so Enter shows as \xd.
  for (const char byte : key.bytes) *out << "\\x" << std::hex << (static_cast<unsigned>(byte) & 0xff);
}

// Bursts of bytes, each followed by a pause past the gap, and the keys they make.
struct DecodeCase {
  const char* name;
  // Where the bursts are cut matters: "\x1bx" in one burst is a single sequence, while "\x1b" and
  // "x" in two are an escape and a character.
  std::vector<std::string> bursts;
  std::vector<Expected> keys;
};

void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.name; }

// Keys are drained twice for each burst: first those already whole, then whatever the pause makes
// of an unfinished rest, such as a lone Esc. One decoder serves all the bursts, so anything left
// over from one would show up in the next.
std::vector<Expected> decode(const std::vector<std::string>& bursts) {
  KeyDecoder decoder;
  std::vector<Expected> keys;
  const auto drain = [&] {
    while (const std::optional<Key> key = decoder.next()) keys.push_back({key->kind, key->bytes});
  };
  for (const std::string& burst : bursts) {
    decoder.feed(burst);
    drain();
    decoder.gap_elapsed();
    drain();
  }
  return keys;
}

class KeysFromBytes : public testing::TestWithParam<DecodeCase> {};

TEST_P(KeysFromBytes, AreTheKeysAPersonPressed) {
  // Comparing the lists checks number and order too, so a stray key fails a case as surely as a
  // wrong one.
  EXPECT_EQ(decode(GetParam().bursts), GetParam().keys);
}

// Some literals are split, as in "\x9b" "6;36R", because a hex escape takes in every hex digit
// after it; "\x8fR" needs no split, R being none. Several cases come in pairs that differ only in
// a pause or in one byte: "\xc2\x9b" opens a sequence, "\xc2\x85" is a character.
INSTANTIATE_TEST_SUITE_P(
    Decoder, KeysFromBytes,
    testing::Values(
        DecodeCase{"Letters", {"ab"}, {{Kind::character, "a"}, {Kind::character, "b"}}},
        DecodeCase{"Enter", {"\r"}, {{Kind::control, "\r"}}},
        DecodeCase{"Arrow", {"\x1b[A"}, {{Kind::sequence, "\x1b[A"}}},
        DecodeCase{"FunctionKeyWithParameters", {"\x1b[15;2~"}, {{Kind::sequence, "\x1b[15;2~"}}},
        DecodeCase{"FunctionKeyThroughSs3", {"\x1bOP"}, {{Kind::sequence, "\x1bOP"}}},
        // konsole's Shift+F3 and Ctrl+F3, and the xterm form with a 1.
        DecodeCase{"Ss3WithAModifier", {"\x1bO2R\x1bO5R"},
                   {{Kind::sequence, "\x1bO2R"}, {Kind::sequence, "\x1bO5R"}}},
        DecodeCase{"Ss3WithParameters", {"\x1bO1;2R"}, {{Kind::sequence, "\x1bO1;2R"}}},
        // A terminal set to send 8-bit controls: the introducer a byte of its
        // own, or the C1 control in UTF-8.
        DecodeCase{"EightBitCsi", {"\x9b" "6;36R\x9b" "0n"},
                   {{Kind::sequence, "\x9b" "6;36R"}, {Kind::sequence, "\x9b" "0n"}}},
        DecodeCase{"EightBitCsiInUtf8", {"\xc2\x9b" "1;2R"}, {{Kind::sequence, "\xc2\x9b" "1;2R"}}},
        DecodeCase{"EightBitSs3", {"\x8fR\xc2\x8fP"},
                   {{Kind::sequence, "\x8fR"}, {Kind::sequence, "\xc2\x8fP"}}},
        DecodeCase{"EightBitCsiCutByTheGap", {"\xc2", "\x9b" "A"},
                   {{Kind::character, "\xc2"}, {Kind::sequence, "\x9b" "A"}}},
        DecodeCase{"OtherC1ControlIsACharacter", {"\xc2\x85\xc2\xa9"},
                   {{Kind::character, "\xc2\x85"}, {Kind::character, "\xc2\xa9"}}},
        DecodeCase{"AltWithAKey", {"\x1bx"}, {{Kind::sequence, "\x1bx"}}},
        DecodeCase{"LoneEsc", {"\x1b"}, {{Kind::escape, "\x1b"}}},
        DecodeCase{"EscThenALetterAfterAPause", {"\x1b", "x"},
                   {{Kind::escape, "\x1b"}, {Kind::character, "x"}}},
        DecodeCase{"EscAmongControlKeys", {"\x1b\r"}, {{Kind::escape, "\x1b"}, {Kind::control, "\r"}}},
        DecodeCase{"EscOThenEnterWithinTheGap", {"\x1bO\r"},
                   {{Kind::sequence, "\x1bO"}, {Kind::control, "\r"}}},
        DecodeCase{"CsiEndedByAControl", {"\x1b[1\r"},
                   {{Kind::sequence, "\x1b[1"}, {Kind::control, "\r"}}},
        DecodeCase{"Utf8OfTwoBytes", {"\xc3\xa8"}, {{Kind::character, "\xc3\xa8"}}},
        DecodeCase{"Utf8OfThreeBytes", {"\xe2\x82\xac"}, {{Kind::character, "\xe2\x82\xac"}}},
        DecodeCase{"Utf8OfFourBytes", {"\xf0\x9f\x8e\xb2"}, {{Kind::character, "\xf0\x9f\x8e\xb2"}}},
        DecodeCase{"BrokenUtf8EndsAtTheFirstByteThatDoesNotBelong", {"\xe2\x82x"},
                   {{Kind::character, "\xe2\x82"}, {Kind::character, "x"}}},
        DecodeCase{"ByteThatStartsNoCharacter", {"\xff"}, {{Kind::character, "\xff"}}},
        DecodeCase{"SequenceCutByTheGap", {"\x1b[1", "5~"},
                   {{Kind::sequence, "\x1b[1"}, {Kind::character, "5"}, {Kind::character, "~"}}},
        DecodeCase{"Utf8CutByTheGap", {"\xe2\x82", "\xac"},
                   {{Kind::character, "\xe2\x82"}, {Kind::character, "\xac"}}},
        DecodeCase{"PasteMarkersAreNoKeys", {"\x1b[200~a\r\x1b[201~"},
                   {{Kind::character, "a"}, {Kind::control, "\r"}}}),
    case_name);

TEST(KeyDecoder, AKeyCutShortWaitsForItsRestUntilTheGap) {
  KeyDecoder decoder;
  decoder.feed("a\x1b[");
  ASSERT_EQ(decoder.next()->bytes, "a");
  // No pause has been reported yet, so the decoder must hold back the two bytes of the unfinished
  // sequence rather than hand them out as keys.
  EXPECT_FALSE(decoder.next()) << "the arrow's rest may still come";
  EXPECT_TRUE(decoder.incomplete());
  decoder.feed("A");
  EXPECT_EQ(decoder.next()->bytes, "\x1b[A");
  EXPECT_FALSE(decoder.incomplete());
}

// Both feeds and the pause come before the first next(), so the decoder has to remember where
// among its waiting bytes the pause fell. If it forgot, the three bytes would read as one arrow
// key.
TEST(KeyDecoder, BytesAfterAGapStartKeysOfTheirOwn) {
  KeyDecoder decoder;
  decoder.feed("\x1b");
  decoder.gap_elapsed();
  decoder.feed("[A");  // came after the pause: not part of the Esc
  EXPECT_EQ(decoder.next()->kind, Kind::escape);
  EXPECT_EQ(decoder.next()->bytes, "[");
  EXPECT_EQ(decoder.next()->bytes, "A");
}

}  // namespace

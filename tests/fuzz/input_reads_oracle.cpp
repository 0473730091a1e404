/*
 * Decodes fuzz bytes into a list of reads, chunk sizes and an input text, then performs the same
 * reads twice: over the whole text at once and over the text cut in chunks. Each run writes a log
 * of its results, and the two logs must be equal. A name that breaks the storage rules is marked
 * in the log, so it is reported even when both runs agree.
 */
#include "fuzz/input_reads_oracle.hpp"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/input/chunked_input.hpp"
#include "console/input/standard_input.hpp"
#include "console/text/utf8.hpp"
#include "support/scripted_console.hpp"
#include "support/stream_swap.hpp"

namespace {

// Standard input cut as reads from a pipe cut it, each chunk completed to
// a whole code point as the game's input buffer completes it, in the
// buffer every backend puts under std::cin.
class CutInput : public ChunkedInput {
 public:
  // sizes must not be empty, as next_chunk takes a remainder by its length, and each size must be
  // at least 1, or an empty chunk would come before the end.
  CutInput(std::string text, std::vector<std::size_t> sizes)
      : text_(std::move(text)), sizes_(std::move(sizes)) {}

 protected:
  std::string next_chunk() override {
    const std::string_view rest = std::string_view(text_).substr(next_);
    std::size_t size = std::min(sizes_[chunks_++ % sizes_.size()], rest.size());
    // With size 1 and a two-byte letter next, the chunk grows to 2; the bound matters when the
    // text ends inside a code point.
    size = std::min(size + utf8::missing_bytes(rest.substr(0, size)), rest.size());
    next_ += size;
    return std::string(rest.substr(0, size));
  }

 private:
  std::string text_;
  std::vector<std::size_t> sizes_;
  std::size_t chunks_ = 0;
  std::size_t next_ = 0;
};

constexpr std::string_view unsafe_name = "a name with a control byte, or too long";

// What the reads gave, one line each, and how the input ended.
std::string play_reads(std::streambuf& input, std::string_view reads) {
  const StreamSwap swap(std::cin, &input);
  std::ostringstream log;
  try {
    for (const char read : reads) {
      // Without the cast, a byte such as 0xFE could be -2 where char is signed, and would reach
      // default instead of case 2.
      switch (static_cast<unsigned char>(read) % 4) {
        case 0:
          log << "char " << static_cast<int>(standard_input::read_char()) << '\n';
          break;
        case 1:
          standard_input::discard_char();
          log << "discard\n";
          break;
        case 2: {
          char name[20];
          standard_input::read_line(name);
          log << "line \"" << name << "\"\n";
          // A name goes to the screen: no control byte, never past its buffer.
          const std::string_view stored(name);
          // The buffer of 20 leaves 19 bytes and the terminator; a tab is the one control byte
          // allowed here.
          if (stored.size() > 19 || std::any_of(stored.begin(), stored.end(), [](char byte) {
                return byte != '\t' && utf8::is_c0_control(static_cast<unsigned char>(byte));
              })) {
            log << unsafe_name << '\n';
          }
          break;
        }
        default: {
          // A fixed start value makes the logged number comparable even when the read fails.
          std::int32_t value = -7;
          const bool read_ok = standard_input::read_int(value, console::Answer::bet);
          log << "int " << read_ok << ' ' << value << '\n';
          break;
        }
      }
    }
  } catch (const scripted_console::ProcessEnded& ended) {
    // The end skips the remaining reads, so both runs must also end at the same one.
    log << "ended " << ended.status << '\n';
  }
  return log.str();
}

}  // namespace

std::string check_input_reads(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return {};
  // Gives 1 to 16 reads: a first byte of 18 gives 3.
  const std::size_t read_count = 1 + data[0] % 16;
  if (size < 1 + read_count) return {};
  const std::string reads(data + 1, data + 1 + read_count);
  const std::uint8_t* sizes_start = data + 1 + read_count;
  const std::uint8_t* sizes_end = std::find(sizes_start, data + size, std::uint8_t{0});
  std::vector<std::size_t> sizes;
  for (const std::uint8_t* at = sizes_start; at < sizes_end; ++at) sizes.push_back(1 + *at % 16);
  if (sizes.empty()) sizes.push_back(1);
  // Without a zero byte after the sizes, the text is empty.
  const std::string text(sizes_end == data + size ? sizes_end : sizes_end + 1, data + size);

  std::istringstream whole(text);
  const std::string at_once = play_reads(*whole.rdbuf(), reads);
  CutInput chunked(text, sizes);
  const std::string in_chunks = play_reads(chunked, reads);
  // Checking one log is enough: a mark only in the other makes the two differ below.
  if (at_once.find(unsafe_name) != std::string::npos) return "read at once:\n" + at_once;
  if (at_once == in_chunks) return {};
  return "read at once:\n" + at_once + "read in chunks:\n" + in_chunks;
}

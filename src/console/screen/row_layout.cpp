#include "console/screen/row_layout.hpp"

#include <algorithm>
#include <limits>

#include "console/text/text_cells.hpp"

namespace row_layout {
namespace {

constexpr std::size_t screen_width = 80;
// How far from the 80-column screen's middle a row's middle may stand and
// still be a centred title.
constexpr std::size_t centred_within = 8;

// The cells `text` takes on one row with no end.
std::size_t cells(std::string_view text) {
  return text_cells::column_after(text, std::numeric_limits<std::size_t>::max() / 2);
}

bool is_blank(char byte) { return byte == ' ' || byte == '\t'; }

bool is_number(std::string_view word) {
  if (!word.empty() && (word[0] == '-' || word[0] == '+')) word.remove_prefix(1);
  return !word.empty() &&
         std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A word and the blanks before it.
struct Word {
  std::string_view blanks;
  std::string_view text;
};

std::vector<Word> words_of(std::string_view text) {
  std::vector<Word> words;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = at;
    while (at < text.size() && is_blank(text[at])) ++at;
    const std::size_t word = at;
    while (at < text.size() && !is_blank(text[at])) ++at;
    words.push_back({text.substr(start, word - start), text.substr(word, at - word)});
  }
  return words;
}

// What follows a row's last "=" is its value, a name of several words as
// much as a number: one word, where a row holds it with its label.
void join_the_value(std::vector<Word>& words, std::size_t width) {
  std::size_t equals = words.size();
  for (std::size_t k = 0; k < words.size(); ++k) {
    if (words[k].text == "=") equals = k;
  }
  if (equals + 2 >= words.size()) return;  // a value of one word, or none
  const Word& first = words[equals + 1];
  const Word& last = words.back();
  const std::string_view value(first.text.data(),
                               static_cast<std::size_t>(last.text.data() + last.text.size() -
                                                        first.text.data()));
  const char* label = words[equals > 0 ? equals - 1 : equals].text.data();
  if (cells(std::string_view(label, static_cast<std::size_t>(value.data() + value.size() - label))) >
      width) {
    return;
  }
  words.resize(equals + 1);
  words.push_back({first.blanks, value});
}

// Whether a row may break before `next`, after `previous`.
bool breaks_between(const Word& previous, const Word& next) {
  return !next.text.empty() && !is_number(next.text) && next.text != "=" && previous.text != "=";
}

// What cannot be parted: words joined where no break may fall.
std::vector<std::vector<Word>> units_of(const std::vector<Word>& words) {
  std::vector<std::vector<Word>> units;
  for (const Word& word : words) {
    if (units.empty() || breaks_between(units.back().back(), word)) {
      units.push_back({word});
    } else {
      units.back().push_back(word);
    }
  }
  return units;
}

// The halves of a row that pairs two players ("Credito Mario = 100 --
// Credito Bice = 100"), each ending at its "--"; a row without one is one
// phrase.
std::vector<std::vector<Word>> phrases_of(const std::vector<Word>& words) {
  std::vector<std::vector<Word>> phrases(1);
  for (const Word& word : words) {
    phrases.back().push_back(word);
    if (word.text == "--") phrases.emplace_back();
  }
  if (phrases.back().empty()) phrases.pop_back();
  return phrases;
}

std::string joined(const std::vector<Word>& unit, bool with_first_blanks) {
  std::string text;
  for (std::size_t k = 0; k < unit.size(); ++k) {
    if (k > 0 || with_first_blanks) text.append(unit[k].blanks);
    text.append(unit[k].text);
  }
  return text;
}

// Rows no wider than `width`, filled one after another.
class Rows {
 public:
  explicit Rows(std::size_t width) : width_(width) {}

  // Adds `text` after its `blanks` where the row holds both, on a row of
  // its own otherwise (the blanks dropped); false when no row holds it.
  bool add(std::string_view blanks, std::string_view text) {
    std::string longer = current_;
    longer.append(blanks).append(text);
    if (!current_.empty() && cells(longer) <= width_) {
      current_ = std::move(longer);
      return true;
    }
    if (cells(text) > width_) return false;
    end_row();
    current_.assign(text);
    return true;
  }

  // A word wider than any row: cut between its characters.
  void cut(std::string_view blanks, std::string_view word) {
    if (!current_.empty() && cells(current_ + std::string(blanks)) < width_) {
      current_.append(blanks);
    } else {
      end_row();
    }
    for (std::size_t at = 0; at < word.size();) {
      const std::size_t size = text_cells::cluster_size(word, at);
      const std::string_view character = word.substr(at, size);
      if (cells(current_ + std::string(character)) > width_ && !current_.empty()) end_row();
      current_.append(character);
      at += size;
    }
  }

  // Blanks that end the row stay where the row holds them: text written
  // after them later goes on from there.
  void end_with(std::string_view blanks) {
    if (cells(current_ + std::string(blanks)) <= width_) current_.append(blanks);
  }

  std::vector<std::string> done() {
    end_row();
    return std::move(rows_);
  }

 private:
  void end_row() {
    if (!current_.empty()) rows_.push_back(std::move(current_));
    current_.clear();
  }

  std::size_t width_;
  std::string current_;
  std::vector<std::string> rows_;
};

}  // namespace

std::vector<std::string> lay_out(std::string_view row, std::size_t width) {
  width = std::max<std::size_t>(width, 1);
  const bool fits = cells(row) <= width;
  if (fits && width >= screen_width) return {std::string(row)};
  std::size_t lead = 0;
  while (lead < row.size() && is_blank(row[lead])) ++lead;
  const std::string_view text = row.substr(lead);
  const std::size_t text_cells_ = cells(text);
  if (text_cells_ <= width) {
    const std::size_t before = cells(row.substr(0, lead));
    const std::size_t middle = 2 * before + text_cells_;
    const bool centred = before > 0 && middle + 2 * centred_within >= screen_width &&
                         middle <= screen_width + 2 * centred_within;
    // A title that fits a narrower window is centred in it all the same.
    if (fits && !centred) return {std::string(row)};
    std::string laid_out = std::string(centred ? (width - text_cells_) / 2 : 0, ' ') + std::string(text);
    // A tab within the text goes to another stop once the text has moved:
    // the indent gives way where the row would no longer fit.
    while (laid_out.starts_with(' ') && cells(laid_out) > width) laid_out.erase(0, 1);
    return {laid_out};
  }
  std::vector<Word> words = words_of(text);
  std::string_view trailing;
  if (!words.empty() && words.back().text.empty()) {
    trailing = words.back().blanks;
    words.pop_back();
  }
  join_the_value(words, width);
  Rows rows(width);
  for (const std::vector<Word>& phrase : phrases_of(words)) {
    // A phrase that a row holds whole is not parted.
    if (rows.add(phrase.front().blanks, joined(phrase, false))) continue;
    for (const std::vector<Word>& unit : units_of(phrase)) {
      if (rows.add(unit.front().blanks, joined(unit, false))) continue;
      // Too wide together: word by word, and a word too wide cut.
      for (const Word& word : unit) {
        if (!rows.add(word.blanks, word.text)) rows.cut(word.blanks, word.text);
      }
    }
  }
  rows.end_with(trailing);
  return rows.done();
}

std::vector<std::string> lay_out(std::string_view row, std::size_t width, std::size_t room) {
  if (room == 0) return lay_out(row, width);
  // The answer stands in as a word of its cells, which no break parts
  // from the "=" before it.
  const std::string answer(room, 'x');
  std::vector<std::string> rows = lay_out(std::string(row) + answer, width);
  std::string& last = rows.back();
  const bool beside = last.size() > room && last.ends_with(answer) &&
                      is_blank(last[last.size() - room - 1]);
  if (!beside) return lay_out(row, width);
  last.erase(last.size() - room);
  return rows;
}

}  // namespace row_layout

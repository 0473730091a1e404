#pragma once

#include <string>
#include <string_view>

// The blank rows a screen keeps where the window is too low for it: the
// game's screens are airy (a blank row between rows, two between blocks),
// and a low window shows the whole screen sooner than its spacing. Each
// level keeps fewer: all of them, none before the screen's first text, one
// of each run, none.
enum class BlankRows { all, none_leading, one_per_run, none };

// Drops, from a screen's text written piece by piece since its start, the
// blank rows (nothing between two line breaks) its level does not keep.
class BlankRowFilter {
 public:
  explicit BlankRowFilter(BlankRows keep) : keep_(keep) {}

  // `text`, the screen's next piece, without the rows it drops.
  std::string pass(std::string_view text);

 private:
  bool keeps_blank_row() const;

  BlankRows keep_;
  bool row_empty_ = true;        // nothing on the current row yet
  bool text_seen_ = false;       // a row with text came before
  bool after_blank_row_ = false;  // the row before the current one was blank
};

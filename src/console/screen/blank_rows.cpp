/*
 * Filters line breaks byte by byte, keeping its row state between calls so that a row may arrive
 * split across pieces.
 */
#include "console/screen/blank_rows.hpp"

std::string BlankRowFilter::pass(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (const char byte : text) {
    if (byte != '\n') {
      kept += byte;
      row_empty_ = false;
      text_seen_ = true;
      continue;
    }
    const bool blank = row_empty_;
    // A blank row dropped is its line break left out.
    if (!blank || keeps_blank_row()) kept += '\n';
    // Set even when the row was dropped: under one_per_run, "a\n\n\nb" becomes "a\n\nb".
    after_blank_row_ = blank;
    row_empty_ = true;
  }
  return kept;
}

bool BlankRowFilter::keeps_blank_row() const {
  switch (keep_) {
    case BlankRows::all:
      return true;
    case BlankRows::none_leading:
      return text_seen_;
    case BlankRows::one_per_run:
      return text_seen_ && !after_blank_row_;
    case BlankRows::none:
      return false;
  }
  return true;
}

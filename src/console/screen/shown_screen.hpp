#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "console/screen/blank_rows.hpp"
#include "console/screen/cursor_moves.hpp"
#include "console/screen/screen_layout.hpp"
#include "console/screen/screen_memory.hpp"

// The screen since its last clear, for a backend whose window can change
// size: the game's text remembered as written, and shown laid out for the
// window (ScreenLayout), so that a new size can have it all laid out anew;
// where the window is too low for the screen, with fewer blank rows.
class ShownScreen {
 public:
  explicit ShownScreen(const CursorMoves& moves) : layout_(moves) {}

  // The bytes that show the game's `text` in a window `width` by `rows`.
  std::string write(std::string_view text, std::size_t width, std::size_t rows);

  // A line typed at the prompt and ended, as its editor showed it, its line
  // break echoed (`scrolled`: its echo scrolled the window on the way, even
  // where it was erased since): the bytes that lay its row out again where the terminal
  // wrapped it or the room kept for it broke the prompt otherwise.
  // `paint_again`: rows scrolled off the window since it was last painted
  // (rows that a fresh layout may no longer need), or the screen now needs
  // fewer blank rows dropped (its row laid out again without the room kept
  // for the line): only a paint of it afresh shows it as it is now laid
  // out, where it started at the window's top.
  struct LineEnd {
    std::string bytes;
    bool paint_again;
  };
  LineEnd line_ended(std::string_view shown, bool scrolled, std::size_t width, std::size_t rows);

  // A new screen: nothing written on it yet.
  void clear();

  // The cursor's row is a prompt whose answer takes up to `room` cells on
  // it, in a window `width` wide: the bytes that make room for it.
  std::string leave_room(std::size_t room, std::size_t width, std::size_t rows);

  // The cursor's row as it shows: the prompt a line typed there follows.
  const std::string& cursor_row() const { return layout_.shown_row(); }

  // The window's row the cursor is on, 0 being the top one, where the
  // screen started on the top row of a window `width` by `rows`.
  std::size_t cursor_window_row(std::size_t width, std::size_t rows) const;

  // Where the screen has grown taller than a window `width` by `rows` that
  // it started at the top of, and fewer blank rows would show it whole (or
  // more of it): the whole screen laid out anew with them, for the window
  // cleared.
  std::optional<std::string> fitted(std::size_t width, std::size_t rows);

  // Whether a window `width` by `rows` lays the screen out otherwise than
  // it shows.
  bool laid_out_otherwise(std::size_t width, std::size_t rows) const;

  // The whole screen laid out anew for a window `width` by `rows`, for a
  // window just cleared: rows cut by an old width join again, and the
  // screen keeps as many blank rows as the window has room for.
  std::string painted_again(std::size_t width, std::size_t rows);

 private:
  // The remembered text laid out into `layout` through `blank_rows`.
  std::string lay_out(ScreenLayout& layout, BlankRowFilter& blank_rows, std::size_t width) const;
  // Notes whether the text shown so far went past the window's last row.
  void note_scrolling(std::size_t rows_shown, std::size_t rows);
  // The fewest blank rows dropped that show the screen whole, or none.
  BlankRows fewest_dropped(std::size_t width, std::size_t rows) const;

  ScreenMemory memory_;
  ScreenLayout layout_;
  std::size_t width_ = 0;  // the window's width it shows at
  BlankRows keep_ = BlankRows::all;
  BlankRowFilter blank_rows_{BlankRows::all};
  bool scrolled_ = false;  // rows went off the window's top since the last paint
};

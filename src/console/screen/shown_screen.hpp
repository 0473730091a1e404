#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/screen/cursor_moves.hpp"
#include "console/screen/screen_layout.hpp"
#include "console/screen/screen_memory.hpp"

// The screen since its last clear, for a backend whose window can change
// width: the game's text remembered as written, and shown laid out for the
// window (ScreenLayout), so that a new width can have it all laid out anew.
class ShownScreen {
 public:
  explicit ShownScreen(const CursorMoves& moves) : layout_(moves) {}

  // The bytes that show the game's `text` in a window `width` by `rows`.
  std::string write(std::string_view text, std::size_t width, std::size_t rows);

  // A line typed at the prompt and ended, as its editor showed it.
  void typed(std::string_view shown, std::size_t width, std::size_t rows);

  // A new screen: nothing written on it yet.
  void clear();

  // The cursor's row as it shows: the prompt a line typed there follows.
  const std::string& cursor_row() const { return layout_.shown_row(); }

  // The window's row the cursor is on, 0 being the top one, where the
  // screen started on the top row of a window `width` by `rows`.
  std::size_t cursor_window_row(std::size_t width, std::size_t rows) const;

  // The whole screen laid out anew for a window `width` wide, for a window
  // just cleared: rows cut by an old width join again.
  std::string painted_again(std::size_t width);

 private:
  ScreenMemory memory_;
  ScreenLayout layout_;
};

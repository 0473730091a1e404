#pragma once

#include <cstddef>
#include <streambuf>
#include <string>

#include "console/front/platform.hpp"
#include "console/screen/shown_screen.hpp"

// Standard output as the game writes it: buffered until the next console
// operation or read, and, for a window, laid out for its width (no word or
// number cut across rows) and remembered since the last clear, so that the
// screen can be painted again when the game comes back from a stop or its
// window changes size. What is remembered is bounded by what one window
// can show, whatever the input.
class ScreenOutput : public std::streambuf {
 public:
  ScreenOutput();

  // A new screen starts: at the window's top when it was cleared, or after
  // the text before it, where the terminal cannot clear.
  void start_new_screen(bool at_top);

  // A typed line, finished and echoed straight to the terminal, its line
  // break too (`scrolled`: the echo scrolled the window on the way): part of
  // the screen, which is left as a fresh paint of it shows it.
  void line_ended(const std::string& shown, bool scrolled);

  // The cursor's row as the window shows it: what a line typed there follows.
  const std::string& cursor_row();

  // The column where the next text would show, 0 to the window's width (at
  // the width, the last row is full and the next character wraps).
  std::size_t cursor_column();

  // The window's row the cursor is on, 0 being the top one;
  // LineEditor::bottom_row when nobody knows.
  std::size_t cursor_window_row();

  // The window cleared and the current screen painted again for it as it is
  // now. Nothing where the window cannot be cleared.
  void paint_again();

  // Whether the window's size now asks for another layout of the screen: a
  // new width, or a height that keeps another number of blank rows.
  bool laid_out_otherwise();

  // The cursor's row is a prompt whose answer takes up to `room` cells: the
  // row keeps room for it beside its label, now and when laid out again.
  void leave_room(std::size_t room);

 protected:
  int_type overflow(int_type next) override;
  // -1 when the text could not be written, then and ever after: the stream
  // goes bad, and whoever flushes it next decides what follows.
  int sync() override;

 private:
  // Shows `shown`, the bytes that put the screen's latest change on the
  // window, and the screen again whole where it has grown past the window.
  void show_fitted(std::string shown);

  char buffer_[8192];
  ShownScreen screen_;
  bool at_top_ = false;  // the screen's text starts on the window's top row
  bool lost_ = false;    // text could not be written
};

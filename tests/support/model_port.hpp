#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <variant>

#include "console/front/platform.hpp"
#include "support/virtual_terminal.hpp"

// The terminal front end's platform (console/front/platform.hpp), played by
// the model terminal made last: what the front end shows and echoes lands on
// its window, and what the person does
// is a script of what reads will find, in order: bytes typed, a pause
// longer than any the front end waits for, a new window size.
class ModelPort {
 public:
  ModelPort(std::size_t columns, std::size_t rows)
      : screen_(columns, rows), columns_(columns), rows_(rows) {
    current = this;
  }
  ~ModelPort() { current = nullptr; }
  ModelPort(const ModelPort&) = delete;
  ModelPort& operator=(const ModelPort&) = delete;

  // The one the platform's calls play.
  static inline ModelPort* current = nullptr;

  void type(std::string_view bytes) { script_.emplace_back(std::string(bytes)); }
  void pause() { script_.emplace_back(Pause{}); }
  void resize(std::size_t columns, std::size_t rows) { script_.emplace_back(Resize{columns, rows}); }

  VirtualTerminal& screen() { return screen_; }
  // Every byte the terminal was sent.
  const std::string& shown() const { return shown_; }

  platform::Read read(char* into, std::size_t size, int timeout_ms);
  bool show(std::string_view bytes);
  platform::Window window() const { return {columns_, rows_}; }
  const CursorMoves& moves() const { return moves_; }

 private:
  struct Pause {};
  struct Resize {
    std::size_t columns;
    std::size_t rows;
  };
  using Step = std::variant<std::string, Pause, Resize>;

  VirtualTerminal screen_;
  std::size_t columns_;
  std::size_t rows_;
  XtermMoves moves_;
  std::deque<Step> script_;
  std::string shown_;
};

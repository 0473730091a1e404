/*
 * Tells new key presses from code points that only continue the last grapheme cluster.
 */
#include "console/text/key_presses.hpp"

#include "console/text/text_cells.hpp"

bool KeyPresses::is_new_press(std::string_view character) {
  if (character.empty()) {
    last_.clear();
    return true;
  }
  const std::size_t joined_at = last_.size();
  last_ += character;
  // With "e" held, U+0301 gives joined_at 1 but cluster start 0: no new press.
  if (joined_at > 0 && text_cells::last_cluster_start(last_) < joined_at) return false;
  last_.erase(0, joined_at);
  return true;
}

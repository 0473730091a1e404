#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The screen laid out for a window's width. A row (row_layout): one that
// fits is itself; one that does not, rows within the width holding its
// words in their order. A screen (ShownScreen) written in pieces, as the
// game writes it, shows in a model terminal with no row wrapped by the
// terminal, its words in their order, unchanged where every row fits; laid
// out anew for a new width, it is what writing it at that width shows.
// Input: the width, the first width, row or screen (a byte each), then
// the text's pieces, for a screen followed by where its writes cut it.
// Returns what was wrong, or nothing.
std::string check_layout(const std::uint8_t* data, std::size_t size);

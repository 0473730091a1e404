#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Keys typed at a prompt, as the decoder and the line editor take them, in
// a model terminal of the size the input's first bytes choose: after every
// key the window shows the text above, the prompt and exactly the line a
// terminal's own line mode would hold, and the editor holds that line too.
// Input: columns, rows, rows of text above and the prompt's cells (a byte
// each), then the bytes typed, 0xff standing for a pause past the key gap.
// Returns what was wrong, or nothing.
std::string check_line_editing(const std::uint8_t* data, std::size_t size);

#pragma once

// The menu choice's upper-casing, as the game's rules have it.
namespace dadi {

// 'a' to 'z' become 'A' to 'Z'; every other character comes back unchanged.
char maiuscola(char carattere);

}  // namespace dadi

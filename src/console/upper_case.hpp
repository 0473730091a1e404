#pragma once

// The menu choice's upper-casing: one copy for every build, the tests' too,
// since no backend has anything of its own to add to it.
namespace console {

// 'a' to 'z' become 'A' to 'Z'; every other character comes back unchanged.
char to_upper(char character);

}  // namespace console

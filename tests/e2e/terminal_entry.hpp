#pragma once

#include <optional>
#include <string>

// A capability of a terminal's terminfo entry, its number filled in when it
// takes one: the bytes a program that follows the entry writes. Nothing when
// the entry lacks it.
std::optional<std::string> terminal_entry(const char* term, const char* capability,
                                          std::optional<int> number = std::nullopt);

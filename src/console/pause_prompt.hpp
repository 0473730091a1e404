#pragma once

// The pause's own prompt, in the style of the Windows console's.
inline constexpr char pause_prompt[] = "Premere un tasto per continuare . . . ";

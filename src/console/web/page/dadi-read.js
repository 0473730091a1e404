// What the game waits for, as the game's backend tells it (page_bridge.hpp
// has the same numbers): nothing, a key press, or a line that answers the
// menu, gives a name, a bet, or the choice to go on.
export const Read = Object.freeze({
  nothing: 0, key: 1, menu: 2, name: 3, bet: 4, continue: 5,
});

// Whether the game waits for a line.
export const isLine = (read) => read >= Read.menu;

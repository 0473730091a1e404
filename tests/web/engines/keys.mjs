// One notation for keys in every driver: "Enter", "Backspace", "z", or a
// chord such as "Control+u". Each driver says how its keys go down and up.
export async function pressKey(key, { down, up }, names = {}) {
  const parts = key.length > 1 && key.includes('+') ? key.split('+') : [key];
  const keys = parts.map((part) => names[part] ?? part);
  for (const k of keys) await down(k);
  for (const k of keys.reverse()) await up(k);
}

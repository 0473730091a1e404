"""Writes utf8proc's data tables again with only what the page's game reads.

The game asks utf8proc for two properties of a code point: the cells it takes
(charwidth) and its grapheme-cluster class (boundclass). The page downloads
every byte of the tables, so each property entry keeps those two and the
first entry's values elsewhere; equal entries are then one, and so are equal
256-code-point blocks of the second stage. Both properties are checked for
every code point against the tables as they came before anything is written.

usage: trim_utf8proc_data.py utf8proc_data.c OUT.c
"""
import re
import sys

CHARWIDTH, BOUNDCLASS = 14, 16  # fields of utf8proc_property_t's initialiser


def array(text, name):
    """The body of `static const ... name[] = { ... };`, and where it is."""
    match = re.search(r"static const \w+ %s\[\] = \{(.*?)\};" % name, text, re.S)
    if match is None:
        sys.exit(f"no {name} in utf8proc's data")
    return match


def numbers(body):
    return [int(n) for n in body.replace("\n", " ").split(",") if n.strip()]


def entries(body):
    return [[f.strip() for f in entry.split(",")] for entry in re.findall(r"\{([^{}]*)\}", body)]


def main(source, target):
    text = open(source, encoding="utf-8").read()
    stage1 = numbers(array(text, "utf8proc_stage1table").group(1))
    stage2 = numbers(array(text, "utf8proc_stage2table").group(1))
    properties = entries(array(text, "utf8proc_properties").group(1))

    kept = lambda entry: (entry[CHARWIDTH], entry[BOUNDCLASS])
    new_properties, index_of = [], {}
    # The first entry stays first: utf8proc gives it for code points out of range.
    for entry in properties:
        key = kept(entry)
        if key not in index_of:
            index_of[key] = len(new_properties)
            trimmed = list(properties[0])
            trimmed[CHARWIDTH], trimmed[BOUNDCLASS] = key
            new_properties.append(trimmed)
    remapped = [index_of[kept(properties[i])] for i in stage2]

    new_stage1, new_stage2, block_at = [], [], {}
    for high in range(len(stage1)):
        block = tuple(remapped[stage1[high]:stage1[high] + 256])
        if block not in block_at:
            block_at[block] = len(new_stage2)
            new_stage2.extend(block)
        new_stage1.append(block_at[block])

    for code_point in range(0x110000):
        old = properties[stage2[stage1[code_point >> 8] + (code_point & 0xFF)]]
        new = new_properties[new_stage2[new_stage1[code_point >> 8] + (code_point & 0xFF)]]
        if kept(old) != kept(new):
            sys.exit(f"U+{code_point:04X} would change: {kept(old)} to {kept(new)}")

    def replace(text, name, body):
        match = array(text, name)
        return text[:match.start(1)] + body + text[match.end(1):]

    lines = lambda values: "\n" + "".join(
        "  " + ", ".join(map(str, values[i:i + 16])) + ",\n" for i in range(0, len(values), 16))
    text = replace(text, "utf8proc_stage1table", lines(new_stage1))
    text = replace(text, "utf8proc_stage2table", lines(new_stage2))
    if len(new_properties) <= 256:  # one byte an entry is then enough
        text = text.replace("static const utf8proc_uint16_t utf8proc_stage2table[]",
                            "static const utf8proc_uint8_t utf8proc_stage2table[]")
    text = replace(text, "utf8proc_properties",
                   "\n" + "".join("  {" + ", ".join(e) + "},\n" for e in new_properties))
    with open(target, "w", encoding="utf-8") as out:
        out.write(text)
    print(f"utf8proc's tables for the page: {len(properties)} properties to "
          f"{len(new_properties)}, {len(stage2)} second-stage entries to {len(new_stage2)}")


if __name__ == "__main__":
    main(*sys.argv[1:])

"""Writes a zip again without its builder's user and group ids.

libarchive, which CPack packs with, gives every member an "ux" extra field
(0x7875) holding the ids of whoever built it: two builds of one commit by two
users would differ there alone. That field goes from every local and central
header; every other byte stays as libarchive wrote it, the offsets moved to
match.
"""
import os
import struct
import sys

OWNER_IDS = 0x7875
LOCAL = b"PK\x03\x04"
CENTRAL = b"PK\x01\x02"
END = b"PK\x05\x06"
DESCRIPTOR = b"PK\x07\x08"


def without_owner_ids(extra: bytes) -> bytes:
    kept = b""
    at = 0
    while at + 4 <= len(extra):
        kind, size = struct.unpack_from("<HH", extra, at)
        if kind != OWNER_IDS:
            kept += extra[at:at + 4 + size]
        at += 4 + size
    return kept


def header_without_owner_ids(data: bytes, at: int, fixed: int, lengths_at: int):
    """A header of `fixed` bytes, then its name, extra field and (central
    headers only) comment, the extra field's length at `lengths_at`: the
    header rewritten, and the bytes it took."""
    name_length, extra_length = struct.unpack_from("<HH", data, at + lengths_at)
    comment_length = struct.unpack_from("<H", data, at + 32)[0] if fixed == 46 else 0
    name_end = at + fixed + name_length
    extra = without_owner_ids(data[name_end:name_end + extra_length])
    header = bytearray(data[at:name_end])
    struct.pack_into("<H", header, lengths_at + 2, len(extra))
    comment = data[name_end + extra_length:name_end + extra_length + comment_length]
    return bytes(header) + extra + comment, fixed + name_length + extra_length + comment_length


def rewrite(data: bytes) -> bytes:
    end = data.rindex(END)
    entries, directory_size, directory_at = struct.unpack_from("<HII", data, end + 10)
    members, directory = b"", b""
    at = directory_at
    for _ in range(entries):
        if data[at:at + 4] != CENTRAL:
            raise ValueError("no central header where the directory says")
        flags = struct.unpack_from("<H", data, at + 8)[0]
        compressed = struct.unpack_from("<I", data, at + 20)[0]
        local_at = struct.unpack_from("<I", data, at + 42)[0]
        central, taken = header_without_owner_ids(data, at, 46, 28)
        central = central[:42] + struct.pack("<I", len(members)) + central[46:]
        directory += central
        at += taken

        if data[local_at:local_at + 4] != LOCAL:
            raise ValueError("no local header where the directory says")
        local, taken = header_without_owner_ids(data, local_at, 30, 26)
        body_at = local_at + taken
        body_end = body_at + compressed
        if flags & 0x8:  # sizes and checksum follow the data
            body_end += 16 if data[body_end:body_end + 4] == DESCRIPTOR else 12
        members += local + data[body_at:body_end]
    tail = bytearray(data[end:])
    struct.pack_into("<II", tail, 12, len(directory), len(members))
    return members + directory + bytes(tail)


if __name__ == "__main__":
    for zip_path in sys.argv[1:]:
        with open(zip_path, "rb") as archive:
            rewritten = rewrite(archive.read())
        with open(zip_path + ".again", "wb") as archive:
            archive.write(rewritten)
        os.replace(zip_path + ".again", zip_path)

#!/usr/bin/env python3
"""Reads a receiving-card parameter image as the cards and files carry it,
written from the format's byte layout alone, and checks it against the
module it should describe.

  read_card_parameters.py file  PATH MODULE_W MODULE_H SCAN CHIP CABINET_W CABINET_H
  read_card_parameters.py flash PATH MODULE_W MODULE_H SCAN CHIP CABINET_W CABINET_H

"file" reads a .rcvp file; "flash" reads the card's main parameter sector
as written to its flash (the data area: the pixel order of the first 4,096
pixels at 12288, the parameter file image behind its length at 32768).
Every fault is printed on a line of its own; the exit code is 1 when one
was found, 0 otherwise.
"""
import struct
import sys
import uuid
import zlib

PLAIN = uuid.UUID("{213F3ACB-0752-453D-A8D6-08435F7A6CD5}").bytes_le
COMPRESSED = uuid.UUID("{BE192020-2374-4543-B1C7-93039B83AEAB}").bytes_le

# Block types in the order they are written, with their fixed lengths
# (None: variable), and the blocks every image carries.
CATALOGUE = [
    (0x01, 768), (0x04, 4112), (0x97, 36868), (0x98, 36868), (0x96, 36868),
    (0x87, 9220), (0x93, 9220), (0x0A, 9220), (0x88, 2308), (0x94, 2308),
    (0x08, 2308), (0x8D, 4100), (0x91, 6148), (0x95, 6148), (0x8E, 2595),
    (0x10, 1028), (0x81, None), (0x03, None), (0x07, 36), (0x05, 2052),
    (0x06, 2052), (0x8B, 4100), (0x09, 2052), (0x85, 8197), (0xD1, None),
    (0xD3, 4109), (0xD5, None), (0xD0, None), (0x82, 68), (0x83, 14),
    (0x89, 14), (0x86, 9), (0x8A, 260), (0x84, 260), (0x8C, 286),
    (0xCD, 274), (0x8F, 584), (0x92, 584), (0xCA, 260),
]
ALWAYS = {0x01, 0x8D, 0x91, 0x95, 0x8E, 0x03, 0x07, 0x83, 0x89, 0x86, 0x8A,
          0xCD, 0x8F, 0xCA}
VERSION_ZERO = {0x8C, 0x8F, 0x92}

faults = []


def fault(text):
    faults.append(text)


def crc_table():
    table = []
    for n in range(256):
        c = n
        for _ in range(8):
            c = (c >> 1) ^ 0xEDB88320 if c & 1 else c >> 1
        table.append(c)
    return table


TABLE = crc_table()


def checksum(data):
    r = 0
    for b in data:
        r = TABLE[(r ^ b) & 0xFF] ^ (r >> 8)
    return r


def expected_order(w, h, scan):
    area = w * h
    c = 1 if area < scan else area // scan
    return [(i // c, i % c) for i in range(min(area, 16384))]


def body_of(image, where):
    if len(image) < 24:
        fault(f"{where}: image of {len(image)} bytes")
        return None
    tag = image[:16]
    (version,) = struct.unpack_from("<I", image, 16)
    if version != 4:
        fault(f"{where}: format version {version}, not 4")
    (stored,) = struct.unpack_from("<I", image, len(image) - 4)
    if checksum(image[:-4]) != stored:
        fault(f"{where}: checksum {checksum(image[:-4]):#010x}, stored {stored:#010x}")
    if tag == PLAIN:
        body = image[20:-4]
        if len(image) >= 28673:
            fault(f"{where}: {len(image)} bytes left uncompressed")
        return body
    if tag == COMPRESSED:
        c, u, reserved = struct.unpack_from("<III", image, 20)
        if reserved != 0:
            fault(f"{where}: reserved word {reserved}")
        if 32 + c + 4 != len(image):
            fault(f"{where}: compressed length {c} in an image of {len(image)} bytes")
        body = zlib.decompress(image[32:32 + c])
        if len(body) != u:
            fault(f"{where}: body of {len(body)} bytes, {u} announced")
        if 24 + u < 28673:
            fault(f"{where}: an image of {24 + u} bytes compressed")
        return body
    fault(f"{where}: unknown kind {tag.hex()}")
    return None


def read_image(image, where, w, h, scan, chip, cab_w, cab_h):
    body = body_of(image, where)
    if body is None:
        return
    order = [t for t, _ in CATALOGUE]
    fixed = dict(CATALOGUE)
    blocks = {}
    at, last = 0, -1
    while at < len(body):
        if at + 4 > len(body):
            fault(f"{where}: {len(body) - at} bytes after the last block")
            break
        length, version, kind = struct.unpack_from("<HBB", body, at)
        if length < 4 or at + length > len(body):
            fault(f"{where}: block {kind:#04x} at {at} of length {length}")
            break
        if kind not in fixed:
            fault(f"{where}: unknown block {kind:#04x} at {at}")
        else:
            if order.index(kind) <= last:
                fault(f"{where}: block {kind:#04x} out of order")
            last = order.index(kind)
            if fixed[kind] is not None and length != fixed[kind]:
                fault(f"{where}: block {kind:#04x} of {length} bytes, not {fixed[kind]}")
        want = 0 if kind in VERSION_ZERO else 10
        if version != want:
            fault(f"{where}: block {kind:#04x} version {version}, not {want}")
        if kind in blocks:
            fault(f"{where}: block {kind:#04x} twice")
        blocks[kind] = body[at:at + length]
        at += length
    for kind in sorted(ALWAYS - blocks.keys()):
        fault(f"{where}: block {kind:#04x} missing")
    if body[:4] != b"\x00\x03\x0a\x01":
        fault(f"{where}: the image does not open with the basic record")
    if blocks and list(blocks)[-1] != 0xCA:
        fault(f"{where}: the module geometry record is not last")

    basic = blocks.get(0x01)
    if basic and len(basic) == 768:
        low = lambda v: v & 0xFF or 255
        if (basic[4], basic[5]) != (low(w), low(h)):
            fault(f"{where}: module {basic[4]} x {basic[5]}, not {w} x {h}")
        if basic[36] != scan:
            fault(f"{where}: scan {basic[36]}, not {scan}")
        chip_type = basic[58] | basic[520] << 8
        if chip_type != chip:
            fault(f"{where}: chip type {chip_type}, not {chip}")
        size = struct.unpack_from("<HH", basic, 196)
        if size != (cab_w, cab_h):
            fault(f"{where}: loads {size[0]} x {size[1]}, not {cab_w} x {cab_h}")

    sequence = blocks.get(0x03)
    if sequence:
        (n,) = struct.unpack_from("<H", sequence, 4)
        want = expected_order(w, h, scan)
        if n != len(want):
            fault(f"{where}: {n} pixel-order entries, not {len(want)}")
        if len(sequence) != 6 + 3 * n:
            fault(f"{where}: pixel-order block of {len(sequence)} bytes for {n} entries")
        wrong = 0
        for i in range(min(n, len(want), (len(sequence) - 6) // 3)):
            pos, line = struct.unpack_from("<HB", sequence, 6 + 3 * i)
            if (line, pos) != want[i]:
                if wrong < 3:
                    fault(f"{where}: pixel {i} at line {line} position {pos}, not {want[i]}")
                wrong += 1
        if wrong > 3:
            fault(f"{where}: {wrong} pixels out of place in all")


def read_flash(sector, w, h, scan, chip, cab_w, cab_h):
    if len(sector) < 32768 + 4:
        fault(f"flash: sector of {len(sector)} bytes")
        return
    want = expected_order(w, h, scan)[:4096]
    wrong = 0
    for i, (line, pos) in enumerate(want):
        got = (sector[12288 + 3 * i], struct.unpack_from(">H", sector, 12288 + 3 * i + 1)[0])
        if got != (line, pos):
            if wrong < 3:
                fault(f"flash: pixel {i} at line {got[0]} position {got[1]}, not {(line, pos)}")
            wrong += 1
    if wrong > 3:
        fault(f"flash: {wrong} pixels out of place in all")
    (n,) = struct.unpack_from("<I", sector, 32768)
    if n > 28668 or 32772 + n > len(sector):
        fault(f"flash: parameter image of {n} bytes")
        return
    read_image(sector[32772:32772 + n], "flash image", w, h, scan, chip, cab_w, cab_h)


def main(argv):
    if checksum(b"abc") != 0xCA6598D0:
        print("the checksum does not give 0xCA6598D0 for abc")
        return 2
    if len(argv) != 9 or argv[1] not in ("file", "flash"):
        print(__doc__)
        return 2
    w, h, scan, chip, cab_w, cab_h = (int(v) for v in argv[3:9])
    with open(argv[2], "rb") as f:
        data = f.read()
    if argv[1] == "file":
        read_image(data, argv[2], w, h, scan, chip, cab_w, cab_h)
    else:
        read_flash(data, w, h, scan, chip, cab_w, cab_h)
    for line in faults:
        print(line)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

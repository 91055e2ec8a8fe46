#!/usr/bin/env python3
# Reads one mail on stdin and says, as JSON, how its headers stand against
# RFC 2047: header lines holding encoded words longer than 76, encoded words
# longer than 75, words whose bytes are not whole UTF-8 characters, and the
# names and subject as python3's email.header decodes them.
import base64, email, email.header, email.policy, email.utils, json, re, sys

raw = sys.stdin.buffer.read()
head = raw.split(b"\r\n\r\n", 1)[0]
word = re.compile(rb"=\?([^?]+)\?([BbQq])\?([^?]*)\?=")
out = {"long_lines": [], "long_words": [], "split_words": [], "words": 0}
for line in head.split(b"\r\n"):
    found = list(word.finditer(line))
    if found and len(line) > 76:
        out["long_lines"].append(len(line))
    for m in found:
        out["words"] += 1
        if len(m.group(0)) > 75:
            out["long_words"].append(len(m.group(0)))
        try:
            base64.b64decode(m.group(3)).decode(m.group(1).decode())
        except (UnicodeDecodeError, ValueError):
            out["split_words"].append(m.group(0).decode())

msg = email.message_from_bytes(raw, policy=email.policy.compat32)

def unfolded(field):
    return re.sub(r"\r?\n([ \t])", r"\1", msg[field] or "")

def decoded(text):
    return str(email.header.make_header(email.header.decode_header(text)))

# The mailbox is taken apart before its name is decoded: a decoded name may
# hold the separators of the address list.
for field in ("From", "To"):
    name, address = email.utils.parseaddr(unfolded(field))
    out[field.lower()] = {"name": decoded(name), "address": address}
out["subject"] = decoded(unfolded("Subject"))
print(json.dumps(out, ensure_ascii=False))

#!/usr/bin/env python3
"""Two forgeries of a signed provenance, for tests/release/envelope: one
whose Statement is altered under the release's signature (one subject's
digest, its first digit changed), and one whose payload type is changed.

  forge.py ENVELOPE ALTERED TYPE
"""
import base64
import json
import re
import sys

envelope = json.load(open(sys.argv[1]))
# One subject's digest, its first digit changed.
payload = re.sub(rb'("sha256": *")([0-9a-f])', lambda m: m[1] + (b"1" if m[2] != b"1" else b"2"),
                 base64.b64decode(envelope["payload"]), count=1)
json.dump(dict(envelope, payload=base64.b64encode(payload).decode()), open(sys.argv[2], "w"))
json.dump(dict(envelope, payloadType="application/json"), open(sys.argv[3], "w"))

#!/usr/bin/env python3
"""What scripts/rebuild reads of a release's provenance, one job each.

  rebuild.py facts PROVENANCE
      The provenance, read into lines: "commit C", "release CODENAME",
      "architectures A...", "setting NAME VALUE", "package NAME VERSION
      ARCH" for the build's root, "foreign NAME VERSION ORIGINS" for one of
      those that only another vendor's archive holds, "download NAME VERSION
      ARCH SHA256" for what the release downloaded. Each value must have the
      form that its use takes; anything else fails it, naming the file.
  rebuild.py payload ENVELOPE STATEMENT
      Succeeds where the signed provenance ENVELOPE's payload is, byte for
      byte, the file STATEMENT.
"""
import base64
import json
import re
import sys


def checked(value, pattern, what):
    if not isinstance(value, str) or not re.fullmatch(pattern, value):
        raise ValueError(f"{what} {value!r}")
    return value


def facts(path):
    try:
        s = json.load(open(path, encoding="utf-8"))
        build = s["predicate"]["buildDefinition"]
        print("commit", checked(build["externalParameters"]["source"]["commit"], r"[0-9a-f]{40}", "commit"))
        debian = build["internalParameters"]["debian"]
        print("release", checked(debian["release"], r"[a-z]+", "Debian release"))
        print("architectures", *[checked(a, r"[a-z0-9]+", "architecture") for a in debian["architectures"]])
        for name, value in sorted(build["externalParameters"]["settings"].items()):
            checked(name, r"CUSTOMER_(MAINTAINER|URL|REPOSITORY_URL|WINGET_ID|BUILDER_ID|SOURCE_REPOSITORY|SOURCE_REF)", "setting")
            if checked(value, r"[^\n\0]*", name):
                print("setting", name, value)
        package = r"pkg:deb/[a-z0-9.-]+/([a-z0-9][a-z0-9+.-]*)@([A-Za-z0-9.+~:-]+)\?arch=([a-z0-9]+)(?:&distro=debian-[0-9]+)?"
        for d in build["resolvedDependencies"]:
            use = d.get("annotations", {}).get("use", "")
            if use == "build environment":
                fields = re.fullmatch(package, checked(d["uri"], package, "package")).groups()
                print("package", *fields)
                # One that only another vendor's archive holds, which Debian's
                # does not: no rebuild can fetch it from there.
                archives = d["annotations"].get("archives", [])
                vendors = {checked(a["origin"], r"[A-Za-z0-9 .+:_-]*", "origin") for a in archives}
                if archives and "Debian" not in vendors:
                    print("foreign", fields[0], fields[1], "/".join(sorted(vendors)) or "no origin")
            elif use.startswith("downloaded"):
                print("download", *re.fullmatch(package, checked(d["uri"], package, "package")).groups(),
                      checked(d["digest"]["sha256"], r"[0-9a-f]{64}", "SHA-256"))
    except (OSError, ValueError, KeyError, TypeError, AttributeError) as e:
        sys.exit(f"rebuild: {path} is not a provenance that scripts/release made: {e}")


def payload(envelope, statement):
    with open(envelope, encoding="utf-8") as f, open(statement, "rb") as s:
        sys.exit(base64.b64decode(json.load(f)["payload"]) != s.read())


if len(sys.argv) == 3 and sys.argv[1] == "facts":
    facts(sys.argv[2])
elif len(sys.argv) == 4 and sys.argv[1] == "payload":
    payload(sys.argv[2], sys.argv[3])
else:
    sys.exit(__doc__.strip())

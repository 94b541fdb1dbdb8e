"""What tests/release/msi reads of the installed program and of the Wine
prefix's registry exports (.reg files, UTF-16, as `reg export` writes them).

  msi.py resource EXE
      EXE's version resource, as pefile reads it: each string of its string
      tables (LANGID NAME=VALUE), its translations, and the fixed file and
      product versions, one a line, sorted within a table.
  msi.py value EXPORT NAME
      the string value NAME of the key exported to EXPORT, unescaped, or an
      empty line where it has none: read from the UTF-16 export, where
      `reg query` prints in the console's code page, which loses a name
      outside ASCII.
  msi.py compare BEFORE.hklm BEFORE.hku AFTER.hklm AFTER.hku
      fails, naming each difference (the first 20), unless the registry
      AFTER is the registry BEFORE but for what WINES_OWN lets through, and
      prints what it let through, each reason with its count ("nothing"
      where it let nothing through).

Needs python3 with pefile (python3-pefile) for `resource` alone.
"""
import re
import sys


def path_entries(value):
    """PATH's hex(2) value as its entries, the empty ones dropped."""
    if not value or not value.startswith("hex(2):"):
        return value
    data = bytes(int(b, 16) for b in value.split(":", 1)[1].split(",") if b)
    return [e for e in data.decode("utf-16-le").rstrip("\0").split(";") if e]


# What Wine changes of the registry for itself, whatever is installed, and
# only here: each entry the reason the test names when it lets a difference
# through, and which differences those are. A difference is (key, name,
# before, after): a key added (name None, before None) or removed (name
# None, after None), or a value changed, added or removed (name quoted as
# in the export, "@" the key's default). Anything else that differs is the
# installer's, and fails the comparison.
WINES_OWN = [
    ("its display driver's keys, made anew at each start",
     lambda key, name, before, after:
         re.search(r"\\Control\\Video(\\|$)", key) or name == '"DriverDateData"'),
    ("the count of the services it has started (ServiceCurrent), which it"
     " starts again when it pleases",
     lambda key, name, before, after:
         key.endswith(r"\Control\ServiceCurrent") and name == "@"),
    ("the empty keys of Windows Installer's records, which Windows has from"
     " the start and Wine makes at the first install",
     lambda key, name, before, after:
         name is None and before is None and not after
         and re.search(r"\\Installer(\\|$)", key)),
    ("the empty entries of PATH that its msiexec leaves where it took one"
     " away",
     lambda key, name, before, after:
         name == '"PATH"' and before and after
         and path_entries(before) == path_entries(after)),
]


def wines_own(key, name, before, after):
    """The reason WINES_OWN lets the difference through, or None."""
    for why, matches in WINES_OWN:
        if matches(key, name, before, after):
            return why
    return None


def read(*paths):
    """.reg exports as {key: {name: value}}, a value's lines joined."""
    keys = {}
    for path in paths:
        key = None
        with open(path, encoding="utf-16") as export:
            text = export.read()
        for line in re.sub(r"\\\r?\n\s*", "", text).splitlines():
            if line.startswith("["):
                key = keys.setdefault(line.strip("[]"), {})
            elif key is not None and "=" in line:
                name, value = line.split("=", 1)
                key[name] = value
    return keys


def compare(before_paths, after_paths):
    before, after = read(*before_paths), read(*after_paths)
    wrong, let = [], {}

    def judge(key, name, b, a):
        why = wines_own(key, name, b, a)
        if why:
            let.setdefault(why, []).append(key if name is None else f"{key} {name}")
        else:
            wrong.append(f"{key}{'' if name is None else ' ' + name}: {b} before, {a} after")

    for key in sorted(set(before) | set(after)):
        if key not in before or key not in after:
            judge(key, None, before.get(key), after.get(key))
            continue
        for name in sorted(set(before[key]) | set(after[key])):
            b, a = before[key].get(name), after[key].get(name)
            if a != b:
                judge(key, name, b, a)
    if wrong:
        sys.exit("\n".join(wrong[:20]))
    print("; ".join(f"{why} ({len(where)})" for why, where in sorted(let.items())) or "nothing")


def value(path, name):
    with open(path, encoding="utf-16") as export:
        text = export.read()
    found = re.search(r'^"' + re.escape(name) + r'"="((?:[^"\\]|\\.)*)"$', text, re.M)
    print(re.sub(r"\\(.)", r"\1", found.group(1)) if found else "")


def resource(path):
    import pefile
    pe = pefile.PE(path)
    for info in getattr(pe, "FileInfo", [[]])[0]:
        if info.Key == b"StringFileInfo":
            for table in info.StringTable:
                for name, text in sorted(table.entries.items()):
                    print(f"{table.LangID.decode()} {name.decode()}={text.decode()}")
        if info.Key == b"VarFileInfo":
            for var in info.Var:
                print("Translation=" + " ".join(var.entry.values()))
    for fixed in getattr(pe, "VS_FIXEDFILEINFO", []):
        for name in "File", "Product":
            ms, ls = getattr(fixed, name + "VersionMS"), getattr(fixed, name + "VersionLS")
            print(f"{name}Version={ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}")


def main(argv):
    if argv[:1] == ["resource"] and len(argv) == 2:
        resource(argv[1])
    elif argv[:1] == ["value"] and len(argv) == 3:
        value(argv[1], argv[2])
    elif argv[:1] == ["compare"] and len(argv) == 5:
        compare(argv[1:3], argv[3:5])
    else:
        sys.exit("usage: msi.py resource EXE | value EXPORT NAME | compare BEFORE.hklm BEFORE.hku AFTER.hklm AFTER.hku")


if __name__ == "__main__":
    main(sys.argv[1:])

#!/usr/bin/env python3
"""What scripts/msi asks of Python, in one process per question.

  msi.py version EXE
      The program's file version and language, from its version resource,
      as Windows Installer wants them in the File table: four numbers, and
      the language as a decimal id, on one line.
  msi.py guids NAMESPACE
      For each name on standard input, each ended by a NUL, its name-based
      GUID (RFC 4122's version 5) in NAMESPACE, upper case, a line each, in
      the names' order.
"""
import sys
import uuid


def version(exe):
    try:
        import pefile
    except ImportError:
        sys.exit("msi: needs python3's pefile, which reads the program's version (Debian package: python3-pefile)")
    pe = pefile.PE(exe, fast_load=True)
    pe.parse_data_directories([pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    fixed = getattr(pe, "VS_FIXEDFILEINFO", None)
    if not fixed:
        sys.exit("msi: bin/customer.exe carries no version resource")
    ms, ls = fixed[0].FileVersionMS, fixed[0].FileVersionLS
    languages = [int(entry.split()[0], 16)
                 for info in getattr(pe, "FileInfo", [[]])[0] if info.Key == b"VarFileInfo"
                 for var in info.Var for entry in var.entry.values()]
    print(f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}", ",".join(map(str, languages)) or 0)


def guids(namespace):
    space = uuid.UUID(namespace)
    names = sys.stdin.buffer.read().split(b"\0")
    if names[-1] == b"":
        names.pop()
    for name in names:
        print(str(uuid.uuid5(space, name.decode("utf-8"))).upper())


if len(sys.argv) == 3 and sys.argv[1] == "version":
    version(sys.argv[2])
elif len(sys.argv) == 3 and sys.argv[1] == "guids":
    guids(sys.argv[2])
else:
    sys.exit(__doc__.strip())

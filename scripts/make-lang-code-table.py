#!/usr/bin/env python3
"""Writes the language-code table that the project ships.

The table has the layout of the ISO 639-3 code tables, one language a line,
separated by tabs: Id, Part2b, Part2t, Part1, Scope, Language_Type, Ref_Name.
It is built from the JSON files of Debian's iso-codes package, so that the
program does not need that package when it runs.

    apt-get install iso-codes
    scripts/make-lang-code-table.py > lib/common/langcodes/iso-639-3.tab
"""

import json
import sys

ISO_CODES = "/usr/share/iso-codes/json"
HEADER = ["Id", "Part2b", "Part2t", "Part1", "Scope", "Language_Type", "Ref_Name"]


def load(name, key):
    with open(f"{ISO_CODES}/{name}", encoding="utf-8") as source:
        return json.load(source)[key]


def main():
    # Languages that also have a three-letter code of their own in ISO 639-2.
    part2 = {entry["alpha_3"]: entry for entry in load("iso_639-2.json", "639-2")}

    rows = ["\t".join(HEADER)]
    for language in load("iso_639-3.json", "639-3"):
        code = language["alpha_3"]
        in_part2 = code in part2
        row = [
            code,
            language.get("bibliographic", code) if in_part2 else "",
            code if in_part2 else "",
            language.get("alpha_2", ""),
            language["scope"],
            language["type"],
            language["name"],
        ]
        if any("\t" in field or "\n" in field for field in row):
            sys.exit(f"unexpected tab or line break in the row of {code}")
        rows.append("\t".join(row))

    sys.stdout.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()

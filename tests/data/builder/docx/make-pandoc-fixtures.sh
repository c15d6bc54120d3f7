#!/usr/bin/env bash
# Makes the pandoc-written DOCX fixtures from the markdown beside them.
# Run in this folder; the .docx files are committed, so tests need no pandoc.
set -euo pipefail
cd "$(dirname "$0")"
for name in styles lists-table picture; do
  pandoc -f markdown -t docx -o "pandoc-$name.docx" "$name.md"
done

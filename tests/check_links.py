#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every relative link in README.md and docs/*.md points to a file or folder that exists in the
source tree, and each #anchor to a heading (or an id) that exists in the Markdown file it names,
as GitHub makes a heading's anchor. Markdown links and images, reference definitions and the
src and href of HTML elements are read; links inside code are not links. Links with a scheme
(https:, mailto:) are left alone.

Usage: check_links.py SOURCE-DIR
Prints each dead link as FILE:LINE: TARGET: why, and exits 1 if there is any."""
import re
import sys
import unicodedata
from pathlib import Path
from urllib.parse import unquote, urlsplit

FENCE = re.compile(r"^\s{0,3}(`{3,}|~{3,})")
CODE_SPAN = re.compile(r"(`+)(?!`)(.+?)(?<!`)\1(?!`)", re.S)
INLINE = re.compile(
    r"!?\[(?:[^\[\]\\]|\\.|\[[^\[\]]*\])*\]"  # [text] or ![alt], one level of nested brackets
    r"\(\s*(<[^>\n]*>|[^\s()]*(?:\([^\s()]*\)[^\s()]*)*)"  # (target
    r"(?:\s+(?:\"[^\"]*\"|'[^']*'|\([^)]*\)))?\s*\)")  # "title")
REFERENCE = re.compile(r"^ {0,3}\[[^\]]+\]:\s*(<[^>\n]*>|\S+)", re.M)
HTML_ATTR = re.compile(r"<[A-Za-z][^>]*?\s(?:src|href)\s*=\s*(?:\"([^\"]*)\"|'([^']*)')", re.S)
HTML_ID = re.compile(r"<[A-Za-z][^>]*?\s(?:id|name)\s*=\s*(?:\"([^\"]*)\"|'([^']*)')", re.S)
ATX = re.compile(r"^ {0,3}(#{1,6})[ \t]+(.*?)(?:[ \t]+#+)?[ \t]*$")
SETEXT = re.compile(r"^ {0,3}(=+|-+)[ \t]*$")


def without_code(text):
    """The text with fenced code blocks and code spans blanked out, line breaks kept, so that
    offsets and line numbers stay as they were."""
    lines, fence = [], None
    for line in text.split("\n"):
        m = FENCE.match(line)
        if fence:
            if m and m.group(1)[0] == fence[0] and len(m.group(1)) >= len(fence):
                fence = None
            lines.append("")
            continue
        if m:
            fence = m.group(1)
            lines.append("")
            continue
        lines.append(line)
    prose = "\n".join(lines)
    blank = lambda m: re.sub(r"[^\n]", " ", m.group(0))
    return CODE_SPAN.sub(blank, prose)


def slug(heading):
    """GitHub's anchor of a heading: its text as shown, lower case, without punctuation, spaces
    made hyphens."""
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading)  # a link shows its text
    text = re.sub(r"<[^>]+>", "", text).strip().lower()
    kept = (c for c in text if c in " -" or c == "_"
            or unicodedata.category(c)[0] in "LMN")
    return "".join(kept).replace(" ", "-")


def anchors(path):
    """The anchors a Markdown file has: one for each heading (a repeated one numbered, as GitHub
    numbers them) and each HTML id or name."""
    text = path.read_text(encoding="utf-8")
    prose = without_code(text).split("\n")
    raw = text.split("\n")
    found, seen = set(), {}
    for i, line in enumerate(prose):
        heading = None
        m = ATX.match(line)
        if m:
            heading = raw[i].strip().lstrip("#").strip().rstrip("#").strip()
        elif (i > 0 and SETEXT.match(line) and prose[i - 1].strip()
              and not ATX.match(prose[i - 1]) and not prose[i - 1].lstrip().startswith(("-", "*", "|", ">"))):
            heading = raw[i - 1].strip()
        if heading is None:
            continue
        base = slug(heading)
        n = seen.get(base, 0)
        seen[base] = n + 1
        found.add(base if n == 0 else f"{base}-{n}")
    for m in HTML_ID.finditer(text):
        found.add(m.group(1) if m.group(1) is not None else m.group(2))
    return found


def links(text):
    """(offset, target) of every link in the prose of a Markdown text."""
    prose = without_code(text)
    for m in INLINE.finditer(prose):
        yield m.start(1), m.group(1).strip("<>")
    for m in REFERENCE.finditer(prose):
        yield m.start(1), m.group(1).strip("<>")
    for m in HTML_ATTR.finditer(prose):
        yield m.start(), m.group(1) if m.group(1) is not None else m.group(2)


def dead_links(root, document, cache):
    """What is wrong with each relative link of `document`, as (line, target, why)."""
    text = document.read_text(encoding="utf-8")
    for offset, target in links(text):
        line = text.count("\n", 0, offset) + 1
        parts = urlsplit(target)
        if parts.scheme or parts.netloc:
            continue  # a web address, not a file of the tree
        if not target:
            yield line, target, "an empty link"
            continue
        path = unquote(parts.path)
        dest = (document.parent / path).resolve() if path else document.resolve()
        if root not in dest.parents and dest != root:
            yield line, target, "points outside the source tree"
            continue
        if not dest.exists():
            yield line, target, f"no such file or folder {dest.relative_to(root)}"
            continue
        if not parts.fragment:
            continue
        if dest.suffix != ".md" or not dest.is_file():
            yield line, target, "an #anchor into a file that is not Markdown"
            continue
        if dest not in cache:
            cache[dest] = anchors(dest)
        anchor = unquote(parts.fragment)
        if anchor not in cache[dest]:
            yield line, target, f"no heading #{anchor} in {dest.relative_to(root)}"


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    root = Path(argv[1]).resolve()
    documents = [root / "README.md"] + sorted((root / "docs").glob("*.md"))
    cache, dead, checked = {}, 0, 0
    for document in documents:
        if not document.is_file():
            print(f"{document.relative_to(root)}: missing")
            dead += 1
            continue
        checked += 1
        for line, target, why in dead_links(root, document, cache):
            print(f"{document.relative_to(root)}:{line}: {target}: {why}")
            dead += 1
    if dead:
        print(f"{dead} dead link(s)")
        return 1
    print(f"every link of {checked} document(s) resolves")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

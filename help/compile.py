"""Checks the help pages and compiles them: compile.py <working folder> <help file>"""

import re
import shutil
import struct
import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path

SOURCE = Path(__file__).parent
PAGES = SOURCE / "pages"
PROJECT = "Orvelta.hhp"
COMPILED = "Orvelta.chm"


@dataclass
class Entry:
    """A line of contents.txt."""

    level: int
    title: str
    page: str | None = None
    context: int | None = None


def read_page(name):
    if not (PAGES / name).is_file():
        sys.exit(f"There is no page {name}")
    text = (PAGES / name).read_bytes()
    # The viewer would read anything else in the code page of the user's Windows.
    if not text.isascii():
        sys.exit(f"{name} holds a character that is not ASCII; write it as an entity")
    return text.decode()


def read_entry(line):
    level = (len(line) - len(line.lstrip())) // 4 + 1
    match = re.fullmatch(r" *(\S+\.html?)(?: +(\d+))?", line)
    if not match:
        return Entry(level, line.strip())
    page, context = match.groups()
    title = re.search(r"<title>(.+)</title>", read_page(page))
    if not title:
        sys.exit(f"{page} has no title")
    return Entry(level, title[1], page, int(context) if context else None)


def check_pages(files, contents):
    """chmcmd passes over broken links in silence."""
    listed = {entry.page for entry in contents}
    for page in (name for name in files if name.endswith((".htm", ".html"))):
        if page not in listed:
            sys.exit(f"{page} is not in contents.txt")
        for link in re.findall(r'href="([^"]*)"', read_page(page)):
            target, _, anchor = link.partition("#")
            target = target or page
            if target not in files or (anchor and f' id="{anchor}"' not in read_page(target)):
                sys.exit(f"{page} has a broken link to {link}")


def sitemap(contents):
    lines = ["<HTML>", "<BODY>"]
    depth = 0
    for entry in contents:
        lines += ["<UL>"] * (entry.level - depth) + ["</UL>"] * (depth - entry.level)
        depth = entry.level
        lines += ['<LI> <OBJECT type="text/sitemap">', f'<param name="Name" value="{entry.title}">']
        if entry.page:
            lines.append(f'<param name="Local" value="{entry.page}">')
        lines.append("</OBJECT>")
    return "\n".join(lines + ["</UL>"] * depth + ["</BODY>", "</HTML>", ""])


def run(stage, *command):
    result = subprocess.run(command, cwd=stage, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    # These tools exit with 0 after most of their complaints.
    if result.returncode != 0 or re.search("Error|Warning", result.stdout):
        sys.exit(f"{command[0]} failed:\n{result.stdout}")


def compile_project(stage, windows, files):
    lines = [(SOURCE / PROJECT).read_text(), *windows, "", "[FILES]", *files, ""]
    (stage / PROJECT).write_text("\n".join(lines))
    run(stage, "chmcmd", PROJECT)


def context_table(stage, contexts):
    """The entry #IVB: its size, then each context number with the offset of its page's name in #STRINGS."""
    run(stage, "chmls", "extract", COMPILED, "/#STRINGS", "strings")
    strings = (stage / "strings").read_bytes()
    pairs = b"".join(
        struct.pack("<II", entry.context, strings.index(f"\0{entry.page}\0".encode()) + 1) for entry in contexts
    )
    return struct.pack("<I", len(pairs)) + pairs


def main(stage, output):
    files = sorted(path.name for path in PAGES.iterdir())
    outline = (SOURCE / "contents.txt").read_text().splitlines()
    contents = [read_entry(line) for line in outline if line and not line.startswith("#")]
    check_pages(files, contents)

    # The programs ask for pages by their bare names, so the project file has to lie beside them.
    shutil.rmtree(stage, ignore_errors=True)
    shutil.copytree(PAGES, stage)
    (stage / "contents.hhc").write_text(sitemap(contents))

    # Given [ALIAS] and [MAP] sections, chmcmd 3.2.2 maps each context number to the page's absolute path on
    # the build machine, and F1 finds nothing. So we write that table ourselves. The names it points to get
    # into #STRINGS as the start pages of windows that nobody opens, and a first pass shows where they land.
    contexts = [entry for entry in contents if entry.context is not None]
    windows = [f'context{entry.context}=,,,"{entry.page}"' for entry in contexts]
    compile_project(stage, windows, files)
    (stage / "#IVB").write_bytes(context_table(stage, contexts))
    compile_project(stage, windows, [*files, "#IVB"])

    output.parent.mkdir(parents=True, exist_ok=True)
    (stage / COMPILED).replace(output)


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))

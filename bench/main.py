"""Prints the benchmark's table. scripts/bench provides the desktop and the FTP server that this needs."""

import os
import sys

import desktop
import table
from editor import measure_editor, measure_saves
from ftp import measure_ftp
from residents import measure_residents
from runner import measure_delay, measure_folders


def measure_sizes():
    table.print_section("Size of the 64-bit build")
    folder = desktop.BUILD / "win64/Orvelta"
    sizes = {str(file.relative_to(folder)): file.stat().st_size for file in folder.rglob("*") if file.is_file()}
    table.print_limit("ovplay.exe", sizes["ovplay.exe"], table.megabytes, under=1 * table.MB)
    table.print_limit("Orvelta.exe", sizes["Orvelta.exe"], table.megabytes, under=2.5 * table.MB)
    table.print_limit("the whole folder", sum(sizes.values()), table.megabytes, under=8 * table.MB)


SECTIONS = {
    "folders": measure_folders,
    "delay": measure_delay,
    "editor": measure_editor,
    "saves": measure_saves,
    "residents": measure_residents,
    "ftp": measure_ftp,
    "size": measure_sizes,
}


def main(names):
    desktop.require(set(names) <= set(SECTIONS), f"the sections are {', '.join(SECTIONS)}")
    desktop.install()
    print(f"Under Wine, medians of {table.RUNS} runs. {os.cpu_count()} processors, load {os.getloadavg()[0]:.1f}.\n")
    table.print_head()
    for name in names or SECTIONS:
        SECTIONS[name]()
    print(f"\nLoad at the end: {os.getloadavg()[0]:.1f}. Other work on the machine makes the times meaningless.")


if __name__ == "__main__":
    main(sys.argv[1:])

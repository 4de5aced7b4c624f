"""Orvelta.exe: starting, opening large macros, reloading."""

import desktop
import table
from desktop import BARE_MACRO, EDITOR, EMPTY_WINDOW, PREPARE, require

COUNTS = (0, 1000, 10000)
SAVED_COUNTS = (1000, 10000)


def run_starts():
    figures = {"empty": desktop.observe("ready", EMPTY_WINDOW)[0]}
    for count in COUNTS:
        figures["editor", count], rows = desktop.observe("ready", rf"{EDITOR} C:\Folders{count}.ovx")
        figures["bare", count], items = desktop.observe("run", f"{BARE_MACRO} read Folders{count}")
        require(rows == items == count, f"the macro of {count} items was not read whole")
    return figures


def run_saves():
    figures = {}
    for count in SAVED_COUNTS:
        figures["save", count] = desktop.seconds_printed(PREPARE, "save", f"Folders{count}")
        figures["bare", count] = desktop.observe("run", f"{BARE_MACRO} save Folders{count}")[1] / 1e6
        figures["ticks", count] = desktop.seconds_printed(PREPARE, "ticks", f"Folders{count}")
        figures["bare ticks", count] = desktop.observe("run", f"{BARE_MACRO} ticks Folders{count}")[1] / 1e6
    return figures


def measure_saves():
    for count in SAVED_COUNTS:
        desktop.store_folder_macro(count)
    table.print_section("Saving a moved row: the store's rewrite. Floor: a bare program writing the same values")
    m = table.medians(run_saves)
    for count in SAVED_COUNTS:
        table.print_ratio(f"{count:,} items", m["save", count], m["bare", count], table.ms, at_most=2)
    # Beyond the floor's writes, the store reads the marks once, for those of items added meanwhile, and takes
    # some thirty registry calls to stage and swap the key.
    table.print_section("Saving check marks alone, all at once. Floor: a bare program writing each in place")
    for count in SAVED_COUNTS:
        table.print_ratio(f"{count:,} items", m["ticks", count], m["bare ticks", count], table.ms, at_most=4)


def measure_editor():
    for count in (*COUNTS, 100):
        desktop.store_folder_macro(count)
    desktop.prepare("editor", "Folders100", "Folders0")
    # The first start also registers the file types.
    desktop.observe("ready", EDITOR)

    table.print_section("The editor. Floors: an empty window program, and a bare read of the values")
    m = table.medians(run_starts)
    added = {(who, count): m[who, count] - m[who, 0] for who in ("editor", "bare") for count in COUNTS}
    table.print_ratio("start to a ready window", m["editor", 0], m["empty"], table.ms, at_most=2.5)
    table.print_ratio("1,000 items add", added["editor", 1000], added["bare", 1000], table.ms, at_most=2)
    table.print_ratio("10,000 items add", added["editor", 10000], added["bare", 10000], table.ms, at_most=2)
    table.print_growth("10,000 items against 1,000", added["editor", 10000] / added["editor", 1000],
                       added["bare", 10000] / added["bare", 1000], at_most=11)

    handles, drawing_objects, handles_after, drawing_objects_after = desktop.observe("reload", EDITOR)
    table.print_constant("handles over 100 reloads (one run)", handles, handles_after)
    table.print_constant("drawing objects over 100 reloads (one run)", drawing_objects, drawing_objects_after)

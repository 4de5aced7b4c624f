"""ovplay: many quick items, and one long delay."""

import shutil
import time

import desktop
import table
from desktop import BARE_MACRO, DRIVE_C, RUNNER, require

# The runner's timer never fires early, so whatever it is late counts against the runner.
COUNTDOWN = 1.2
DELAY = 5
MADE = DRIVE_C / "made"


def time_folders(command, count, exit_code=0):
    shutil.rmtree(MADE, ignore_errors=True)
    for parent in range(count // desktop.FOLDERS_PER_PARENT + 1):
        (MADE / str(parent)).mkdir(parents=True)
    seconds, code = desktop.observe("run", command)
    require(code == exit_code and len(list(MADE.glob("*/*"))) == count, f"{command} did not make its folders")
    return seconds


def run_folders():
    figures = {"batch": time_folders(r"cmd /c C:\folders.bat", 1000)}
    for count in (1, 1000, 10000):
        figures["runner", count] = time_folders(f"{RUNNER} /Folders{count}", count) - COUNTDOWN
        figures["bare", count] = time_folders(f"{BARE_MACRO} run Folders{count}", count, exit_code=count)
    return figures


def measure_folders():
    for count in (1, 1000, 10000):
        desktop.store_folder_macro(count)
    lines = [f"@mkdir {parent}\\{name}\r\n" for parent, name in desktop.folder_places(1000)]
    (DRIVE_C / "folders.bat").write_text("".join(lines))

    table.print_section(f'"New Folder" items, start to end less the {COUNTDOWN} s countdown. Floor: a bare program, '
                        'which has no window')
    m = table.medians(run_folders)
    table.print_ratio("1,000 items", m["runner", 1000], m["bare", 1000], table.ms, at_most=1.25)
    table.print_ratio("of these, start-up and the first item", m["runner", 1], m["bare", 1], table.ms)
    table.print_ratio("of these, the other 999", m["runner", 1000] - m["runner", 1],
                      m["bare", 1000] - m["bare", 1], table.ms)
    table.print_ratio("1,000 items beside a cmd batch file", m["runner", 1000], m["batch"], table.ms)
    table.print_ratio("10,000 items", m["runner", 10000], m["bare", 10000], table.ms)
    table.print_growth("10,000 items against 1,000", m["runner", 10000] / m["runner", 1000],
                       m["bare", 10000] / m["bare", 1000], at_most=11)


def time_delay(*command):
    """How late the folder after the delay appears, and the processor time in all but the delay's edges."""
    shutil.rmtree(MADE, ignore_errors=True)
    MADE.mkdir()
    with desktop.running("wine", *command) as process:
        start = desktop.wait_until((MADE / "before").exists, "the first folder")
        time.sleep(0.05)
        used = desktop.processor_seconds(process.pid)
        time.sleep(DELAY - 0.2)
        used = desktop.processor_seconds(process.pid) - used
        late = desktop.wait_until((MADE / "after").exists, "the second folder") - start - DELAY
        process.wait()
    return late, used


def run_delay():
    figures = (*time_delay(RUNNER, "/Delay"), *time_delay(BARE_MACRO, "run", "Delay"))
    return dict(zip(("late", "used", "bare late", "bare used"), figures))


def measure_delay():
    desktop.store_macro("Delay", [
        desktop.item("Explorer", "before", "New Folder", r"C:\made"),
        desktop.item("Explorer", "after", "New Folder", r"C:\made", delay=f"00:00:{DELAY:02}"),
    ])
    table.print_section(f"A delay of {DELAY} s between two items. Floor: a bare program that sleeps")
    m = table.medians(run_delay)
    table.print_limit("ends late by", m["late"], table.ms, under=0.030, floor=m["bare late"])
    table.print_limit("processor time meanwhile", m["used"], table.ms, under=0.001, floor=m["bare used"])

"""The programs that stay in the notification area."""

import contextlib
import shutil
import time

import desktop
import table
from desktop import DRIVE_C, EMPTY_WINDOW, item, require

SETTLING_SECONDS = 2
IDLE_SECONDS = 5
BUSY_SECONDS = 15

TRAY = r"C:\Orvelta\ovnotify.exe"
WATCH = r"C:\Orvelta\Common\watch.exe"
CYCLER = r"C:\Orvelta\Common\ovrotate.exe"

PROGRAM_WATCH = [WATCH, "/Residents-sep-Apps1"]
FOLDER_WATCH = [WATCH, "/Residents-sep-Apps2"]
IDLE_CYCLER = [CYCLER, "/Residents-sep-Apps3"]
BUSY_CYCLER = [CYCLER, "/Residents-sep-Apps4"]

IDLE = {
    "tray launcher": [TRAY],
    "watch on a program, every second": PROGRAM_WATCH,
    "watch on a folder": FOLDER_WATCH,
    "cycler after one change": IDLE_CYCLER,
}


def store():
    shutil.copytree(desktop.SOURCE / "tests/desktop/resident/pictures", DRIVE_C / "pictures")
    desktop.store_macro("Residents", [
        item("Watch", "absent.exe", "If it starts...", EMPTY_WINDOW, delay="00:00:01", wait="Yes"),
        item("Watch", r"C:\pictures", "Content changes...", EMPTY_WINDOW, delay="00:00:01", wait="Yes"),
        item("Cycle", "Cycle wallpapers", "Sort", r"C:\pictures", "Auto", "01:00:00", "No", "No Balloon"),
        item("Cycle", "Cycle wallpapers", "Sort", r"C:\pictures", "Auto", "00:00:01", "No", "No Balloon"),
    ])


@contextlib.contextmanager
def settled(commands):
    """The processes' ids, once they have started up."""
    with contextlib.ExitStack() as stack:
        processes = [stack.enter_context(desktop.running("wine", *command)) for command in commands]
        time.sleep(SETTLING_SECONDS)
        yield [process.pid for process in processes]
        require(all(process.poll() is None for process in processes), "a resident program has ended")


def run_idle():
    programs = {**IDLE, "floor": [EMPTY_WINDOW]}
    figures = {}
    with settled(programs.values()) as pids:
        before = [desktop.processor_seconds(pid) for pid in pids]
        time.sleep(IDLE_SECONDS)
        for name, pid, used in zip(programs, pids, before):
            figures[name, "processor"] = (desktop.processor_seconds(pid) - used) / IDLE_SECONDS
            figures[name, "memory"] = desktop.resident_bytes(pid)
    return figures


def count_objects(program):
    """Handles and drawing objects. The least of three counts, since one may fall into a poll or a change."""
    counts = [desktop.observe("objects", program.rpartition("\\")[2]) for _ in range(3)]
    require(all(counts), f"{program} is not running")
    return min(sum(count) for count in counts)


def require_alive():
    """A program that had stopped at an error box would have been idle too."""
    require((DRIVE_C / "windows/OV Wallpaper.bmp").exists(), "the cycler has set no wallpaper")
    (DRIVE_C / "pictures/new.txt").touch()
    shutil.copy(DRIVE_C / "bench/empty_window.exe", DRIVE_C / "absent.exe")
    with desktop.running("wine", r"C:\absent.exe"):
        desktop.wait_until(lambda: desktop.observe("count", "empty_window.exe")[0] >= 2, "both watches to fire")


def measure_residents():
    store()
    table.print_section("Idle resident programs, each its own process without Wine's server. Floor: an empty window program")
    m = table.medians(run_idle)
    for name in IDLE:
        table.print_limit(f"processor: {name}", m[name, "processor"], table.percent, under=0.005,
                          floor=m["floor", "processor"])
    for name in IDLE:
        table.print_ratio(f"memory: {name}", m[name, "memory"], m["floor", "memory"], table.megabytes, at_most=1.5)

    table.print_section(f"Their handles and drawing objects over {BUSY_SECONDS} s (one run)")
    programs = {"tray launcher": TRAY, "both watches": WATCH, "cycler, with a change every second": CYCLER}
    with settled([[TRAY], PROGRAM_WATCH, FOLDER_WATCH, BUSY_CYCLER]):
        # Until the cycler has been through every picture format.
        time.sleep(3)
        before = {name: count_objects(program) for name, program in programs.items()}
        time.sleep(BUSY_SECONDS)
        for name, program in programs.items():
            table.print_constant(name, before[name], count_objects(program))
        require_alive()

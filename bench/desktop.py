"""The throw-away desktop that the measurements run on, and the programs on it."""

import contextlib
import os
import shutil
import subprocess
import time
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent
BUILD = SOURCE / "build"
DRIVE_C = Path(os.environ["WINEPREFIX"]) / "drive_c"

EDITOR = r"C:\Orvelta\Orvelta.exe"
RUNNER = r"C:\Orvelta\ovplay.exe"
BARE_MACRO = r"C:\bench\bare_macro.exe"
PREPARE = r"C:\bench\prepare.exe"
EMPTY_WINDOW = r"C:\bench\empty_window.exe"

# Wine searches a whole folder for a name in another letter case before it creates one. In one large folder
# that would outweigh all else, and grow with the square of the items.
FOLDERS_PER_PARENT = 100


def install():
    shutil.copytree(BUILD / "win64/Orvelta", DRIVE_C / "Orvelta")
    shutil.copy(SOURCE / "cmake/program.manifest", DRIVE_C / "Orvelta/Orvelta.exe.MANIFEST")
    (DRIVE_C / "bench").mkdir()
    for program in (BUILD / "win64/bench").glob("*.exe"):
        shutil.copy(program, DRIVE_C / "bench")


def require(holds, failure):
    """A figure counts only when the program has really done its work."""
    if not holds:
        raise SystemExit(f"bench: {failure}")


def wait_until(condition, what):
    """Returns the time at which the condition was first seen, to about a millisecond."""
    limit = time.monotonic() + 120
    while not condition():
        require(time.monotonic() < limit, f"waited in vain for {what}")
        time.sleep(0.001)
    return time.monotonic()


def prepare(*arguments):
    subprocess.run(["wine", PREPARE, *arguments], cwd=DRIVE_C, check=True)


def seconds_printed(program, *arguments):
    """For a program that times its own work and prints the seconds."""
    return float(subprocess.check_output(["wine", program, *arguments], cwd=DRIVE_C))


def observe(what, subject):
    output = subprocess.check_output(["wine", r"C:\bench\observe.exe", what, subject], cwd=DRIVE_C)
    return [float(number) for number in output.split()]


def item(module, file="-", command="-", target="-", window="-", delay="00:00:00", wait="-", overwrite="-"):
    return "|".join((module, file, command, target, window, delay, wait, overwrite))


def store_macro(name, items):
    """Its pointer file is C:\\<name>.ovx. The fields are read in the system's code page, which is Western here."""
    (DRIVE_C / "items.txt").write_text("".join(line + "\r\n" for line in items), encoding="cp1252")
    prepare("macro", name, r"C:\items.txt")


def folder_places(count):
    """The parent and the name of each folder that the macro "Folders<count>" makes."""
    return [(rf"C:\made\{number // FOLDERS_PER_PARENT}", f"folder{number}") for number in range(count)]


def store_folder_macro(count):
    items = [item("Explorer", name, "New Folder", parent) for parent, name in folder_places(count)]
    store_macro(f"Folders{count}", items)


@contextlib.contextmanager
def running(*command):
    """The program as a Linux process, which is ended afterwards."""
    process = subprocess.Popen(command, cwd=DRIVE_C)
    try:
        yield process
    finally:
        process.kill()
        process.wait()


def processor_seconds(pid):
    """Of all threads, from the scheduler's own count in nanoseconds."""
    return sum(int(path.read_text().split()[0]) for path in Path(f"/proc/{pid}/task").glob("*/schedstat")) / 1e9


def resident_bytes(pid):
    return int(Path(f"/proc/{pid}/statm").read_text().split()[1]) * os.sysconf("SC_PAGE_SIZE")

"""ovxfer beside curl, and beside a bare program of ours through the same WinINet calls, on the tests' FTP
server."""

import filecmp
import os
import time
from pathlib import Path

import desktop
import table
from desktop import DRIVE_C, item, require

SIZE = 100 * table.MB
USER = "tester"
PASSWORD = "open-s3same"
PORT = os.environ["FTP_PORT"]
SERVER = Path(os.environ["FTP_ROOT"])
SERVER_LOG = Path(os.environ["FTP_LOG"])
URL = f"ftp://{USER}:{PASSWORD}@127.0.0.1:{PORT}/"
TRANSFER = r"C:\Orvelta\Common\ovxfer.exe"
BARE_FTP = r"C:\bench\bare_ftp.exe"

SMALL = 1000
# A name beyond ASCII makes the program ask the server how it takes names. This one is within the Western code page,
# in which the items are stored.
SMALL_SOURCES = ("plain.txt", "café résumé.txt")
# Item numbers, and where each file lands.
SMALL_TRANSFERS = {
    "down plain": (3, DRIVE_C / "small copy"),
    "down wide": (4, DRIVE_C / "small copy"),
    "up plain": (5, SERVER / "plain copy.txt"),
    "up wide": (6, SERVER / "café copy.txt"),
}


def time_transfer(command, target):
    """From the first command that the server gets until the whole file lies under its name, and until it is on
    the disk. That leaves out each program's start-up and whatever it does at its end."""
    SERVER_LOG.unlink(missing_ok=True)
    with desktop.running(*command) as process:
        start = desktop.wait_until(SERVER_LOG.exists, "the log-in")
        in_place = desktop.wait_until(lambda: target.exists() and target.stat().st_size == SIZE, "the file")
        with target.open("rb") as file:
            os.fsync(file.fileno())
        on_disk = time.monotonic()
        require(process.wait() == 0 and filecmp.cmp(target, SERVER / "source", shallow=False),
                f"{command} did not move the file")

    # Wine keeps a copy of each download in its cache, whose writing would slow the next transfer.
    for leftover in (target, *DRIVE_C.glob("users/*/AppData/Local/Microsoft/Windows/INetCache/*/*/*")):
        leftover.unlink()
    return in_place - start, on_disk - start


def time_small_transfer(command, target):
    """From the first command that the server gets until the file lies under its name."""
    SERVER_LOG.unlink(missing_ok=True)
    with desktop.running(*command) as process:
        start = desktop.wait_until(SERVER_LOG.exists, "the log-in")
        in_place = desktop.wait_until(lambda: target.exists() and target.stat().st_size == SMALL, "the file")
        require(process.wait() == 0, f"{command} did not move the file")
    for leftover in (target, *DRIVE_C.glob("users/*/AppData/Local/Microsoft/Windows/INetCache/*/*/*")):
        leftover.unlink()
    return in_place - start


def run_small_transfers():
    return {figure: time_small_transfer(["wine", TRANSFER, f"/Transfers-sep-Apps{number}"], target)
            for figure, (number, target) in SMALL_TRANSFERS.items()}


def bare(direction, local, remote):
    return ["wine", BARE_FTP, direction, PORT, USER, PASSWORD, local, remote]


def run_transfers():
    local, remote = DRIVE_C / "copy", SERVER / "copy"
    curl = ["curl", "--silent", "--show-error"]
    figures = {}
    figures["down"], _ = time_transfer(["wine", TRANSFER, "/Transfers-sep-Apps1"], local)
    figures["curl down"], figures["curl flushed"] = time_transfer([*curl, URL + "source", "-o", local], local)
    # The bare program writes straight into the file, which is whole on the disk only once it has flushed it.
    _, figures["bare down"] = time_transfer(bare("down", r"C:\copy", "/source"), local)
    figures["up"], _ = time_transfer(["wine", TRANSFER, "/Transfers-sep-Apps2"], remote)
    figures["curl up"], _ = time_transfer([*curl, "-T", DRIVE_C / "source", URL + "copy"], remote)
    figures["bare up"], _ = time_transfer(bare("up", r"C:\source", "/copy"), remote)
    return figures


def measure_ftp():
    with open(SERVER / "source", "wb") as file:
        file.write(os.urandom(SIZE))
        file.flush()
        os.fsync(file.fileno())
    os.link(SERVER / "source", DRIVE_C / "source")
    desktop.prepare("profile", "Loopback", PORT, USER, PASSWORD)
    desktop.store_macro("Transfers", [
        item("Explorer", r"C:\copy", "FTP - Download", "source", "Progress", overwrite="Loopback"),
        item("Explorer", r"C:\source", "FTP - Upload", "copy", "Progress", overwrite="Loopback"),
        *(item("Explorer", r"C:\small copy", "FTP - Download", name, "Progress", overwrite="Loopback")
          for name in SMALL_SOURCES),
        *(item("Explorer", r"C:\small", "FTP - Upload", target.name, "Progress", overwrite="Loopback")
          for figure, (_, target) in SMALL_TRANSFERS.items() if figure.startswith("up")),
    ])
    for name in SMALL_SOURCES:
        (SERVER / name).write_bytes(os.urandom(SMALL))
    (DRIVE_C / "small").write_bytes(os.urandom(SMALL))

    table.print_section("100 MB by FTP on loopback, from the log-in to the whole file. Floors: curl for Linux, and a "
                        "bare program of ours through the same WinINet calls")
    m = table.medians(run_transfers)
    table.print_ratio("upload, beside curl", m["up"], m["curl up"], table.ms, at_most=1.25)
    table.print_ratio("upload, beside the bare program", m["up"], m["bare up"], table.ms, at_most=1.1)
    table.print_ratio("download, beside curl", m["down"], m["curl down"], table.ms)
    table.print_ratio("download, with curl's file flushed to disk as ours is", m["down"], m["curl flushed"], table.ms,
                      at_most=1.25)
    table.print_ratio("download, beside the bare program", m["down"], m["bare down"], table.ms, at_most=1.1)

    table.print_section(f"{SMALL:,} bytes by FTP on loopback, from the log-in to the whole file. Floor: the same "
                        "transfer of a plain name, which asks the server nothing about names")
    m = table.medians(run_small_transfers)
    table.print_ratio("download of a name beyond ASCII", m["down wide"], m["down plain"], table.ms)
    table.print_ratio("upload of a name beyond ASCII", m["up wide"], m["up plain"], table.ms)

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
    ])

    table.print_section("100 MB by FTP on loopback, from the log-in to the whole file. Floors: curl for Linux, and a "
                        "bare program of ours through the same WinINet calls")
    m = table.medians(run_transfers)
    table.print_ratio("upload, beside curl", m["up"], m["curl up"], table.ms, at_most=1.25)
    table.print_ratio("upload, beside the bare program", m["up"], m["bare up"], table.ms, at_most=1.1)
    table.print_ratio("download, beside curl", m["down"], m["curl down"], table.ms)
    table.print_ratio("download, with curl's file flushed to disk as ours is", m["down"], m["curl flushed"], table.ms,
                      at_most=1.25)
    table.print_ratio("download, beside the bare program", m["down"], m["bare down"], table.ms, at_most=1.1)

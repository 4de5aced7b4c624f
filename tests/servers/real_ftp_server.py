"""Runs a command beside a real FTP server on a loopback port, and passes on its exit code.

    /usr/bin/python3 tests/servers/real_ftp_server.py <setup> <command> [<argument>...]

The setups are the keys of SETUPS below. vsftpd is the one installed by scripts/lib/packages.sh; proftpd and
pure-ftpd would start a system service when installed, so that script unpacks their packages into
build/ftp-servers instead (or the folder in ORVELTA_FTP_SERVERS).

The command finds the server in FTP_PORT, the folder that it serves in FTP_ROOT and its user in FTP_USER, whose
password is the one below; FTP_SERVER names the setup. FTP_LOG is a file that no one writes: the server keeps its
own log, which is printed when the command fails. Where the server cannot run, the command still runs, with the
reason in FTP_NOT_RUN, so that each of its tests can say why it did not run.

Each server moves 2 MB a second in each direction (RATE), so that a test can end an upload while its data
arrive; in what it answers and how it stores names, each setup is the server's own default but for the lines
that SETUPS adds. The user is a local Unix user of this run alone, and the server runs as a plain process: both
are gone when the command has ended, and so is every session that the server started.
"""

import contextlib
import fcntl
import os
import random
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

PASSWORD = "open-s3same"
USER_PREFIX = "orvelta-ftp-"
# Below the ports that Linux hands out to connecting sockets, so that no connection of the test takes them.
PORT_RANGE = (20000, 32000)
PASSIVE_PORTS = 16
START_TIME_LIMIT = 10
# Kilobytes a second in each direction: slow enough for a test to end an upload of some megabytes under way.
RATE = 2048


def vsftpd(folder, port, passive, _):
    # The service makes this folder when it starts, and a plain process wants it too.
    os.makedirs("/var/run/vsftpd/empty", exist_ok=True)
    conf = os.path.join(folder, "vsftpd.conf")
    settings = {
        "listen": "YES",
        "listen_ipv6": "NO",
        "listen_address": "127.0.0.1",
        "listen_port": port,
        "background": "NO",
        "anonymous_enable": "NO",
        "local_enable": "YES",
        "write_enable": "YES",
        "local_umask": "000",
        "chroot_local_user": "YES",
        "allow_writeable_chroot": "YES",
        "seccomp_sandbox": "NO",
        "pam_service_name": "vsftpd",
        "secure_chroot_dir": "/var/run/vsftpd/empty",
        "pasv_enable": "YES",
        "pasv_address": "127.0.0.1",
        "pasv_min_port": passive[0],
        "pasv_max_port": passive[1],
        "local_max_rate": RATE * 1024,
        "xferlog_enable": "YES",
        "log_ftp_protocol": "YES",
        "vsftpd_log_file": os.path.join(folder, "server.log"),
    }
    with open(conf, "w", encoding="ascii") as file:
        file.writelines(f"{key}={value}\n" for key, value in settings.items())
    return ["/usr/sbin/vsftpd", conf]


def proftpd(folder, port, passive, options):
    conf = os.path.join(folder, "proftpd.conf")
    lines = [
        'ServerName "Test"',
        "ServerType standalone",
        f"Port {port}",
        "DefaultAddress 127.0.0.1",
        "SocketBindTight on",
        "UseIPv6 off",
        "User nobody",
        "Group nogroup",
        f"PidFile {folder}/proftpd.pid",
        f"ScoreboardFile {folder}/proftpd.scoreboard",
        "DelayTable none",
        "WtmpLog off",
        "RequireValidShell off",
        "AuthOrder mod_auth_unix.c",
        "DefaultRoot ~",
        "Umask 000 000",
        "AllowOverwrite on",
        f"PassivePorts {passive[0]} {passive[1]}",
        f"TransferRate RETR,STOR {RATE}",
        "UseEncoding on",
        f"ExtendedLog {folder}/server.log ALL",
        *options,
    ]
    with open(conf, "w", encoding="ascii") as file:
        file.writelines(line + "\n" for line in lines)
    return [os.path.join(unpacked_folder(), "usr/sbin/proftpd"), "-n", "-q", "-c", conf]


def pure_ftpd(folder, port, passive, options):
    # It logs to syslog alone, which a plain process may not have: its errors reach the wrapper's stderr.
    del folder
    return [os.path.join(unpacked_folder(), "usr/sbin/pure-ftpd"), "-S", f"127.0.0.1,{port}", "-l", "unix",
            "-E", "-A", "-H", "-U", "000:000", "-u", "1000", "-p", f"{passive[0]}:{passive[1]}", "-T", f"{RATE}:{RATE}", "-P",
            "127.0.0.1", *options]


# Each setup: the program that makes the server's command line, and what that setup adds to it.
SETUPS = {
    "vsftpd": (vsftpd, []),
    "proftpd": (proftpd, []),
    "proftpd-one-per-address": (proftpd, ["MaxClientsPerHost 1"]),
    "pure-ftpd": (pure_ftpd, []),
    "pure-ftpd-one-per-address": (pure_ftpd, ["-C", "1"]),
}


def unpacked_folder():
    default = os.path.join(os.path.dirname(__file__), "../../build/ftp-servers")
    return os.path.abspath(os.environ.get("ORVELTA_FTP_SERVERS", default))


class NotRun(Exception):
    """Why the server cannot run on this machine."""


@contextlib.contextmanager
def users_locked():
    """useradd and userdel refuse to run while another holds the user files, so the wrappers take turns."""
    with open("/tmp/orvelta-ftp-users.lock", "w", encoding="ascii") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        yield


def is_running(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    except PermissionError:
        pass
    return True


@contextlib.contextmanager
def unix_user(home):
    if os.geteuid() != 0:
        raise NotRun("they need root, to make a local user")
    for program in ("useradd", "chpasswd", "setfacl"):
        if shutil.which(program) is None:
            raise NotRun(f"{program} is missing; scripts/build installs what they need")
    name = f"{USER_PREFIX}{os.getpid()}"
    with users_locked():
        # A wrapper that was killed leaves its user behind: whichever runs next removes it.
        with open("/etc/passwd", encoding="utf-8") as passwd:
            for line in passwd:
                user = line.split(":", 1)[0]
                if user.startswith(USER_PREFIX) and not is_running(int(user.removeprefix(USER_PREFIX))):
                    subprocess.run(["userdel", user], check=False)
        made = subprocess.run(["useradd", "-M", "-K", "UID_MIN=1000", "-d", home, "-s", "/bin/sh", name],
                              capture_output=True, text=True, check=False)
        if made.returncode:
            raise NotRun(f"no user could be made: {made.stderr.strip()}")
    try:
        subprocess.run(["chpasswd"], input=f"{name}:{PASSWORD}", text=True, check=True)
        # The test writes the server's files through Wine as root, for the server's user to change.
        subprocess.run(["setfacl", "-m", f"u:{name}:rwx,d:u:{name}:rwx", home], check=True)
        yield name
    finally:
        with users_locked():
            subprocess.run(["userdel", name], check=False)


def is_free(port):
    with socket.socket() as probe:
        try:
            probe.bind(("127.0.0.1", port))
        except OSError:
            return False
    return True


def free_ports():
    """A control port and the range of passive ports above it."""
    while True:
        port = random.randrange(PORT_RANGE[0], PORT_RANGE[1] - PASSIVE_PORTS)
        if all(is_free(p) for p in range(port, port + PASSIVE_PORTS + 1)):
            return port, (port + 1, port + PASSIVE_PORTS)


def session_members(session):
    """The ids of the living processes in that session, which a server's sessions stay in."""
    members = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            with contextlib.suppress(OSError), open(f"/proc/{entry}/stat", encoding="ascii") as stat:
                state, _, _, member_of = stat.read().rsplit(")", 1)[1].split()[:4]
                if int(member_of) == session and state != "Z":
                    members.append(int(entry))
    return members


def end_server(server):
    """Ends the server and each of its sessions, also those that outlived their parent."""
    deadline = time.monotonic() + 5
    while members := session_members(server.pid):
        for pid in members:
            with contextlib.suppress(ProcessLookupError):
                os.kill(pid, signal.SIGKILL if time.monotonic() > deadline else signal.SIGTERM)
        server.poll()
        time.sleep(0.05)
    server.wait()


def start(setup, folder, root):
    """The server, listening; or NotRun."""
    make_command, options = SETUPS[setup]
    if make_command is not vsftpd and not os.path.isdir(unpacked_folder()):
        raise NotRun(f"{unpacked_folder()} holds no unpacked servers; scripts/build unpacks them")
    environment = dict(os.environ, LD_LIBRARY_PATH=os.path.join(unpacked_folder(), "usr/lib/x86_64-linux-gnu"))
    why = "found no free port"
    # Another wrapper may take the port between the look and the start.
    for _ in range(3):
        port, passive = free_ports()
        command = make_command(folder, port, passive, options)
        if not os.path.exists(command[0]):
            raise NotRun(f"{command[0]} is missing")
        output = os.path.join(folder, "server.err")
        with open(output, "w", encoding="utf-8") as errors:
            server = subprocess.Popen(command, cwd=root, env=environment, stdin=subprocess.DEVNULL,
                                      stdout=errors, stderr=errors, start_new_session=True)
        deadline = time.monotonic() + START_TIME_LIMIT
        while server.poll() is None and is_free(port) and time.monotonic() < deadline:
            time.sleep(0.02)
        if server.poll() is None and not is_free(port):
            return server, port
        end_server(server)
        with open(output, encoding="utf-8", errors="replace") as errors:
            lines = errors.read().strip().splitlines()
        why = f"did not start: {lines[-1] if lines else 'it said nothing'}"
    raise NotRun(f"{setup} {why}")


def run_beside(setup, folder, root, command):
    """Runs the command beside the server, which ends with it."""
    with unix_user(root) as user:
        server, port = start(setup, folder, root)
        try:
            os.environ.update(FTP_PORT=str(port), FTP_USER=user)
            status = subprocess.call(command)
            if server.poll() is not None:
                print(f"{setup} ended during the tests, with {server.returncode}.", flush=True)
                status = status or 1
        finally:
            end_server(server)
    return status


def main():
    setup, command = sys.argv[1], sys.argv[2:]
    # The time-out of the test ends the wrapper so, and the server and the user go with it.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    # Not in the desktop's scratch folder, which the server's user may not enter.
    with tempfile.TemporaryDirectory(prefix="orvelta-ftp-", dir="/tmp") as folder:
        root = os.path.join(folder, "root")
        os.mkdir(root)
        os.environ.update(FTP_SERVER=setup, FTP_ROOT=root, FTP_LOG=os.path.join(folder, "unused.log"))
        os.chmod(folder, 0o755)
        try:
            status = run_beside(setup, folder, root, command)
        except NotRun as why:
            print(f"The tests against {setup} did not run: {why}.", flush=True)
            os.environ.update(FTP_NOT_RUN=str(why))
            return subprocess.call(command)
        if status:
            for log in ("server.err", "server.log"):
                with contextlib.suppress(OSError), open(os.path.join(folder, log), errors="replace") as file:
                    print(f"--- {setup}'s {log}:\n{file.read()}", end="", flush=True)
        return status


if __name__ == "__main__":
    sys.exit(main())

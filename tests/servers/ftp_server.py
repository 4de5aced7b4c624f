"""Runs a command beside an FTP server on a free loopback port, and passes on its exit code.

    /usr/bin/python3 tests/servers/ftp_server.py <command> [<argument>...]

The command finds the server in FTP_PORT, its files in the folder FTP_ROOT, and every command that it has
received in the file FTP_LOG. All users have the password below. The user "tester" meets a sound server, which
takes names in UTF-8; each of the others meets one fault, or those that its name joins with "+", and replies that
end with the password and "DONE.". The arriving file of an upload is the one whose name ends in ".part".

What a server tells of its features, it tells before anyone logs in, so those faults are a whole server's: each
such server shares the files and the log, and has a port of its own, in FTP_PORT_ followed by the fault's name in
capitals with "_" for "-", such as FTP_PORT_HIDES_FEAT. Its users meet its fault besides their own.
"""

import logging
import os
import subprocess
import sys
import tempfile
import threading
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer

PASSWORD = "open-s3same"
SOUND_USER = "tester"
FAULTY_USERS = {
    "liar": "has no other fault",
    "sizeless": "does not know the command SIZE",
    "crawls": "sends slowly, but without a long pause",
    "mute": "never answers the password",
    "stalls": "stops in mid-transfer and keeps the connections open",
    "dies": "closes both connections in mid-transfer",
    "shortens": "stops in mid-transfer and confirms it all the same",
    "hangs-up": "moves all data, then closes the connection in place of confirming",
    "mumbles": "moves all data, then answers with a code that is neither a confirmation nor a refusal",
    "fumbles": "stops in mid-transfer and answers like mumbles",
    "withholds": "moves all data and never confirms",
    "retracts": "moves all data, then reports an error",
    "unrenaming": "stores files, but may not rename them",
    "undeleting": "stores files, but may not delete them",
    "unreplacing": "renames a file only onto a free name",
    "renames-once": "renames a file only onto a free name, and only once in each upload",
    "full": "has no room left: refuses a new file, and empties an existing one before it fails",
    "stalls-at-RNFR": "never answers the command that names the arriving file to be renamed",
    "stalls-at-RNTO": "never answers when the arriving file is to take its new name",
    "dies-at-RNTO": "closes the connection when the arriving file is to take its new name",
    "dies-at-STOR": "closes the connection when the arriving file is to be stored",
    "stalls-at-DELE": "never answers, on the connection that stored the new file, when the earlier one is to go",
    "dies-at-DELE": "closes that connection when the earlier file is to go",
    "hushes-at-RNTO": "gives the arriving file its new name, and answers nothing from then on",
    "late": "meets its faults at the arriving file only while the earlier file stands aside",
}
# A whole server's faults. No real server here is "western": each one that lists no UTF8 agrees to OPTS UTF8 ON,
# and each one that lists it takes names so.
SERVER_FAULTS = {
    "western": "neither lists UTF8 among its features nor agrees to OPTS UTF8 ON, as no real server here does, and "
               "reads names in the Western code page",
    "refuses-OPTS": "lists UTF8 among its features and reads names so, but refuses OPTS UTF8 ON",
    "hides-FEAT": "answers FEAT only after the log-in",
    "ignores-FEAT": "never answers FEAT before the log-in",
}
WITHHELD_PERMISSIONS = {"unrenaming": "f", "undeleting": "d"}
BYTES_BEFORE_FAULT = 256 * 1024


class DataChannel(DTPHandler):
    def use_sendfile(self):
        return self.cmd_channel.username == SOUND_USER and super().use_sendfile()

    def send(self, data):
        if "crawls" in self.cmd_channel.faults:
            time.sleep(0.1)
            data = data[:4096]
        self.break_off_when_due()
        return super().send(data)

    def recv(self, size):
        self.break_off_when_due()
        return super().recv(size)

    def break_off_when_due(self):
        faults = self.cmd_channel.faults
        if not faults & {"stalls", "dies", "shortens", "fumbles"} or self.get_transmitted_bytes() < BYTES_BEFORE_FAULT:
            return
        self.del_channel()
        if "dies" in faults:
            self.call_later(0, self.cmd_channel.close)
        elif faults & {"shortens", "fumbles"}:
            self.call_later(0, self.confirm)

    def confirm(self):
        self.discard_buffers()
        self.handle_close()


def faults_of(user):
    """None for the sound user, or for a name that is not made of faults."""
    faults = set(user.split("+")) if user else set()
    return faults if faults <= FAULTY_USERS.keys() else set()


class Authorizer(DummyAuthorizer):
    """Takes every user whose name joins known faults."""

    def validate_authentication(self, username, password, handler):
        faults = faults_of(username)
        if faults and not self.has_user(username):
            withheld = "".join(WITHHELD_PERMISSIONS.get(fault, "") for fault in faults)
            perm = "".join(p for p in "elradfmw" if p not in withheld)
            self.add_user(username, PASSWORD, self.root, perm=perm)
        super().validate_authentication(username, password, handler)


class ControlChannel(FTPHandler):
    dtp_handler = DataChannel
    auth_failed_timeout = 0.01
    log_path = None
    # The users of "renames-once" that have renamed a file since their last upload, on any connection.
    renamed = set()
    server_faults = frozenset()
    has_stored = False
    hushed = False

    @property
    def faults(self):
        return faults_of(self.username) | self.server_faults

    def pre_process_command(self, line, cmd, arg):
        with open(self.log_path, "a", encoding="utf-8") as log:
            print(line, file=log)
        if cmd == "STOR":
            self.renamed.discard(self.username)
            self.has_stored = True
        if "sizeless" in self.faults and cmd == "SIZE":
            self.respond("502 Not implemented.")
        elif (cmd, arg.upper()) == ("OPTS", "UTF8 ON") and not self.faults & {"western", "refuses-OPTS"}:
            self.respond("200 Always in UTF8 mode.")
        elif cmd == "RNTO" and self.refuses_to_rename_onto(arg):
            self._rnfr = None
            self.respond("550 Not onto that name.")
        elif f"stalls-at-{cmd}" in self.faults and self.names_arriving_file(cmd, arg):
            pass
        elif f"dies-at-{cmd}" in self.faults and self.names_arriving_file(cmd, arg):
            self.close()
        elif f"hushes-at-{cmd}" in self.faults and self.names_arriving_file(cmd, arg):
            self.hushed = True
            super().pre_process_command(line, cmd, arg)
        elif cmd == "RNTO" and self.has_renamed_once():
            self._rnfr = None
            self.respond("550 Not again.")
        elif "mute" not in self.faults or cmd != "PASS":
            super().pre_process_command(line, cmd, arg)

    def names_arriving_file(self, cmd, arg):
        """Or, at DELE, the earlier file on the connection that stored the new one."""
        if cmd == "DELE":
            return self.has_stored and arg.endswith(".old")
        named = arg if cmd in ("RNFR", "STOR") else self._rnfr or ""
        if "late" in self.faults and not self.fs.lexists(self.fs.ftp2fs(named.removesuffix(".part") + ".old")):
            return False
        return named.endswith(".part")

    def decode(self, data):
        if "western" in self.faults:
            return data.decode("cp1252", self.unicode_errors)
        return super().decode(data)

    def ftp_FEAT(self, line):
        if "hides-FEAT" in self.faults and not self.authenticated:
            return self.respond("530 Log in with USER and PASS first.")
        if "ignores-FEAT" in self.faults and not self.authenticated:
            return None
        if "western" not in self.faults:
            return super().ftp_FEAT(line)
        self.push("211-Features supported:\r\n SIZE\r\n")
        return self.respond("211 End FEAT.")

    def refuses_to_rename_onto(self, name):
        return bool(self.faults & {"unreplacing", "renames-once"}) and self.fs.lexists(self.fs.ftp2fs(name))

    def has_renamed_once(self):
        if "renames-once" not in self.faults:
            return False
        if self.username in self.renamed:
            return True
        self.renamed.add(self.username)
        return False

    def ftp_STOR(self, file, mode="w"):
        if "full" not in self.faults:
            return super().ftp_STOR(file, mode)
        if not self.fs.lexists(file):
            return self.respond("553 Could not create file.")
        with open(file, "wb"):
            pass
        return self.respond("451 Failure writing to local file.")

    def respond(self, resp, logfun=logging.debug):
        if self.hushed:
            return None
        if resp.startswith("226"):
            if "hangs-up" in self.faults:
                return self.close()
            if "withholds" in self.faults:
                return None
            if self.faults & {"mumbles", "fumbles"}:
                resp = "200 So."
            if "retracts" in self.faults:
                resp = "451-Lost it.\r\n226 Transfer complete.\r\n451 Really."
        if self.faults and not resp.startswith("213"):
            resp += f" {PASSWORD} 1 bytes received. DONE."
        return super().respond(resp, logfun)


def main():
    logging.basicConfig(level=logging.ERROR)
    with tempfile.TemporaryDirectory() as folder:
        root = os.path.join(folder, "root")
        os.mkdir(root)
        ControlChannel.log_path = os.path.join(folder, "commands.log")
        ControlChannel.authorizer = Authorizer()
        ControlChannel.authorizer.root = root
        ControlChannel.authorizer.add_user(SOUND_USER, PASSWORD, root, perm="elradfmw")

        # All of them on the one loop of pyftpdlib, which the first one runs.
        server = FTPServer(("127.0.0.1", 0), ControlChannel)
        os.environ.update(FTP_PORT=str(server.address[1]), FTP_ROOT=root, FTP_LOG=ControlChannel.log_path)
        for fault in SERVER_FAULTS:
            handler = type(fault, (ControlChannel,), {"server_faults": frozenset({fault})})
            port = FTPServer(("127.0.0.1", 0), handler).address[1]
            os.environ["FTP_PORT_" + fault.upper().replace("-", "_")] = str(port)
        threading.Thread(target=server.serve_forever, kwargs={"handle_exit": False}, daemon=True).start()
        return subprocess.call(sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())

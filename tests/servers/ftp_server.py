"""Runs a command beside an FTP server on a free loopback port, and passes on its exit code.

    /usr/bin/python3 tests/servers/ftp_server.py <command> [<argument>...]

The command finds the server in FTP_PORT, its files in the folder FTP_ROOT, and every command that it has
received in the file FTP_LOG. All users have the password below. The user "tester" meets a sound server, which
takes names in UTF-8; each of the others meets one fault, and replies that end with the password and "DONE.".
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
    "unreplacing": "renames a file only onto a free name",
    "renames-once": "renames a file only onto a free name, and only once",
    "western": "does not list UTF8 among its features, and reads names in the Western code page",
}
PERMISSIONS = {"unrenaming": "elradmw"}
BYTES_BEFORE_FAULT = 256 * 1024


class DataChannel(DTPHandler):
    def use_sendfile(self):
        return self.cmd_channel.username == SOUND_USER and super().use_sendfile()

    def send(self, data):
        if self.cmd_channel.username == "crawls":
            time.sleep(0.1)
            data = data[:4096]
        self.break_off_when_due()
        return super().send(data)

    def recv(self, size):
        self.break_off_when_due()
        return super().recv(size)

    def break_off_when_due(self):
        user = self.cmd_channel.username
        if user not in ("stalls", "dies", "shortens", "fumbles") or self.get_transmitted_bytes() < BYTES_BEFORE_FAULT:
            return
        self.del_channel()
        if user == "dies":
            self.call_later(0, self.cmd_channel.close)
        elif user in ("shortens", "fumbles"):
            self.call_later(0, self.confirm)

    def confirm(self):
        self.discard_buffers()
        self.handle_close()


class ControlChannel(FTPHandler):
    dtp_handler = DataChannel
    auth_failed_timeout = 0.01
    log_path = None

    def pre_process_command(self, line, cmd, arg):
        with open(self.log_path, "a", encoding="utf-8") as log:
            print(line, file=log)
        if (self.username, cmd) == ("sizeless", "SIZE"):
            self.respond("502 Not implemented.")
        elif (cmd, arg.upper()) == ("OPTS", "UTF8 ON") and self.username != "western":
            self.respond("200 Always in UTF8 mode.")
        elif cmd == "RNTO" and self.refuses_to_rename_onto(arg):
            self._rnfr = None
            self.respond("550 Not onto that name.")
        elif (self.username, cmd) != ("mute", "PASS"):
            super().pre_process_command(line, cmd, arg)

    def decode(self, data):
        if self.username == "western":
            return data.decode("cp1252", self.unicode_errors)
        return super().decode(data)

    def ftp_FEAT(self, line):
        if self.username != "western":
            return super().ftp_FEAT(line)
        self.push("211-Features supported:\r\n SIZE\r\n")
        return self.respond("211 End FEAT.")

    def refuses_to_rename_onto(self, name):
        if self.username not in ("unreplacing", "renames-once"):
            return False
        if self.fs.lexists(self.fs.ftp2fs(name)) or getattr(self, "renamed", False):
            return True
        self.renamed = self.username == "renames-once"
        return False

    def respond(self, resp, logfun=logging.debug):
        if resp.startswith("226"):
            if self.username == "hangs-up":
                return self.close()
            if self.username == "withholds":
                return None
            if self.username in ("mumbles", "fumbles"):
                resp = "200 So."
            if self.username == "retracts":
                resp = "451-Lost it.\r\n226 Transfer complete.\r\n451 Really."
        if self.username in FAULTY_USERS and not resp.startswith("213"):
            resp += f" {PASSWORD} 1 bytes received. DONE."
        return super().respond(resp, logfun)


def main():
    logging.basicConfig(level=logging.ERROR)
    with tempfile.TemporaryDirectory() as folder:
        root = os.path.join(folder, "root")
        os.mkdir(root)
        ControlChannel.log_path = os.path.join(folder, "commands.log")
        ControlChannel.authorizer = DummyAuthorizer()
        for user in (SOUND_USER, *FAULTY_USERS):
            ControlChannel.authorizer.add_user(user, PASSWORD, root, perm=PERMISSIONS.get(user, "elradfmw"))

        server = FTPServer(("127.0.0.1", 0), ControlChannel)
        threading.Thread(target=server.serve_forever, kwargs={"handle_exit": False}, daemon=True).start()
        os.environ.update(FTP_PORT=str(server.address[1]), FTP_ROOT=root, FTP_LOG=ControlChannel.log_path)
        return subprocess.call(sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())

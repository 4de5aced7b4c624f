"""Runs a command beside a web server on free loopback ports, and passes on its exit code.

    /usr/bin/python3 tests/servers/http_server.py <command> [<argument>...]

The command finds the server in HTTP_PORT, the same with a self-signed certificate in HTTPS_PORT, and a port
that refuses connections in CLOSED_PORT. The server's files are in the folder HTTP_ROOT, and a ZIP file to
serve is at SAMPLE_ZIP. Every request that either server has received is a line of the file HTTP_LOG. A file is served badly when another beside it, "<name>.fault", names the way:

    error       with the status 500
    silent      not at all, on a connection that stays open
    unstated    whole, without its length
    short       only the first half of the stated length
    stalls      the first half, on a connection that stays open
    longer      whole, with half its length stated
    closes      not at all, on a connection that is closed at once
    endless     over and over without end, without a length
    oversized   the first half, with a length stated past 256 MB, on a connection that stays open
    moved URL   not at all, but with a redirect to URL
"""

import http.server
import os
import pathlib
import random
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import zipfile


class Handler(http.server.BaseHTTPRequestHandler):
    root = None
    log_path = None

    def parse_request(self):
        with open(self.log_path, "a", encoding="utf-8") as log:
            print(self.raw_requestline.decode("latin-1").rstrip("\r\n"), file=log)
        return super().parse_request()

    def do_GET(self):
        file = self.root / pathlib.PurePosixPath(self.path).name
        if not file.is_file():
            self.send_error(404)
            return
        fault_file = file.with_name(file.name + ".fault")
        fault = fault_file.read_text() if fault_file.exists() else ""
        if fault == "closes":
            self.close_connection = True
            return
        if fault.startswith("moved "):
            self.send_response(302)
            self.send_header("Location", fault.removeprefix("moved "))
            self.send_header("Content-Length", 0)
            self.end_headers()
            return
        if fault == "endless":
            self.send_endlessly(file.read_bytes())
        elif fault != "silent":
            self.send_file(file.read_bytes(), fault)
        if fault in ("silent", "stalls", "oversized"):
            self.rfile.read()

    def send_file(self, body, fault):
        self.send_response(500 if fault == "error" else 200)
        # Tempts a client that uses its cache.
        self.send_header("Cache-Control", "max-age=3600")
        if fault == "oversized":
            self.send_header("Content-Length", 256 * 1024 * 1024 + 1)
        elif fault != "unstated":
            self.send_header("Content-Length", len(body) // 2 if fault == "longer" else len(body))
        if fault == "longer":
            # In one piece with the header, so that the surplus has come before the client knows the length.
            self._headers_buffer.extend([b"\r\n", body])
            self.flush_headers()
            return
        self.end_headers()
        self.wfile.write(body[: len(body) // 2] if fault in ("short", "stalls", "oversized") else body)

    def send_endlessly(self, body):
        self.send_response(200)
        self.end_headers()
        while True:
            self.wfile.write(body * (65536 // len(body) + 1))

    def log_message(self, *_):
        pass


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def serve(tls=None):
    server = Server(("127.0.0.1", 0), Handler)
    if tls:
        server.socket = tls.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server.server_port


def self_signed(folder):
    """Nothing is wrong with the certificate but that nobody vouches for it."""
    key, certificate = folder / "key.pem", folder / "certificate.pem"
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1"]
        + ["-addext", "subjectAltName=IP:127.0.0.1,DNS:127.0.0.1", "-keyout", key, "-out", certificate],
        check=True,
        capture_output=True,
    )
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.load_cert_chain(certificate, key)
    return tls


def write_sample_zip(path):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr("Orvelta/readme.txt", "What is new.\r\n" * 20)
        archive.writestr("Orvelta/Common/noise.bin", random.Random(1).randbytes(600_000))
        archive.comment = b"An update for the tests"
    return path


def main():
    with tempfile.TemporaryDirectory() as name, socket.socket() as closed:
        folder = pathlib.Path(name)
        Handler.root = folder / "root"
        Handler.root.mkdir()
        Handler.log_path = folder / "requests.log"
        Handler.log_path.touch()
        closed.bind(("127.0.0.1", 0))
        os.environ.update(
            HTTP_PORT=str(serve()),
            HTTPS_PORT=str(serve(self_signed(folder))),
            CLOSED_PORT=str(closed.getsockname()[1]),
            HTTP_ROOT=str(Handler.root),
            HTTP_LOG=str(Handler.log_path),
            SAMPLE_ZIP=str(write_sample_zip(folder / "sample.zip")),
        )
        return subprocess.call(sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())

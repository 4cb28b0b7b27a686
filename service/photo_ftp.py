#!/usr/bin/env python3
"""Photo upload server of the Moxaline service, built on pyftpdlib.

The game uploads a member's photo as "<nick>.jpg" into the root of this server, the nick in
UTF-8 (Windows-1251 bytes are read too). Before an upload starts, the server asks the service
whether that nick is a member who may upload from the client's address now; a finished upload
is handed to the service before the client hears "226"; the service keeps it in its store as
the member's pending upload: nobody's photo yet, until the member confirms it with the
password and the upload's digest (the club call PhotoConfirm). Nothing stays on this machine's disk: the upload folder only holds uploads
in progress. Both calls go through the service's Unix socket (--service-socket) with a secret
of their own (MOXALINE_UPLOAD_SECRET); no public address takes them.

The account may only store files: no listing, reading, deleting, renaming or folders.
An upload larger than 1 MB is cut off as soon as it passes 1 MB. One client address holds at
most a few connections, and a connection that has not logged in within a few seconds is closed.
"""
import argparse
import os
import secrets
import socket
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler, PassiveDTP
from pyftpdlib.log import logger
from pyftpdlib.servers import FTPServer

LARGEST_PHOTO = 1024 * 1024
JPEG_START = b"\xff\xd8\xff"
NICK_LENGTH = range(2, 13)
CONNECTIONS = 64              # connections at once, all addresses together
CONNECTIONS_PER_ADDRESS = 4   # connections at once from one client address
LOGIN_SECONDS = 10            # a connection must log in within this time
IDLE_SECONDS = 60             # a logged-in connection may stay idle this long
DATA_IDLE_SECONDS = 30        # a data connection may stall this long
SERVICE_SECONDS = 5           # the service answers within this time


class ServiceDoor:
    """The service's Unix socket for uploads (see service/PhotoUploadDoor.h)."""

    def __init__(self, path, secret):
        self.path = path
        self.secret = secret.encode("ascii")

    def _ask(self, request, payload=b""):
        try:
            with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as door:
                door.settimeout(SERVICE_SECONDS)
                door.connect(self.path)
                door.sendall(self.secret + b"\n" + request.encode("ascii") + b"\n" + payload)
                answer = b""
                while not answer.endswith(b"\n") and len(answer) < 200:
                    piece = door.recv(200)
                    if not piece:
                        break
                    answer += piece
                return answer.decode("ascii", "replace").strip()
        except OSError as error:
            logger.warning("the service's upload socket: %s", error)
            return "no"

    def may_upload(self, address, nick_ansi):
        return self._ask("may %s %s" % (address, nick_ansi.hex())) == "yes"

    def hand_in(self, address, nick_ansi, data):
        answer = self._ask("take %s %s %d" % (address, nick_ansi.hex(), len(data)), data)
        return answer.startswith("ok ")


def nick_bytes(name):
    """The Windows-1251 bytes of the nick a stored name "<nick>.jpg" carries, or None."""
    if not name.lower().endswith(".jpg"):
        return None
    try:
        ansi = name[:-4].encode("cp1251")
    except UnicodeEncodeError:
        return None
    if len(ansi) not in NICK_LENGTH or any(c < 0x21 or c in b"/\\$*~#" for c in ansi):
        return None
    return ansi


class PhotoDataHandler(DTPHandler):
    """Ends an upload as soon as it grows past the largest photo, before it can fill the disk."""

    timeout = DATA_IDLE_SECONDS

    def handle_read(self):
        super().handle_read()
        if self.receive and not self._closed and self.tot_bytes_received > LARGEST_PHOTO:
            self.transfer_finished = False
            self._resp = ("552 A photo is at most %d bytes." % LARGEST_PHOTO, logger.info)
            self.close()

    handle_read_event = handle_read  # the base class binds its own handle_read here

    def close(self):
        # A finished upload is handed to the service before the client hears "226": a client
        # that confirms its photo right after "226" finds the upload there.
        if not self._closed and self.receive and self.transfer_finished and self.file_obj is not None:
            if not self.file_obj.closed:
                self.file_obj.flush()
            self.cmd_channel.hand_in_upload(self.file_obj.name)
        super().close()


class PhotoPassiveListener(PassiveDTP):
    timeout = DATA_IDLE_SECONDS


class PhotoHandler(FTPHandler):
    banner = "Moxaline photo upload"
    dtp_handler = PhotoDataHandler
    passive_dtp = PhotoPassiveListener
    permit_foreign_addresses = False
    timeout = IDLE_SECONDS
    door = None  # the ServiceDoor, set by main()
    login_seconds = LOGIN_SECONDS

    def handle(self):
        super().handle()
        self._login_deadline = self.ioloop.call_later(self.login_seconds, self._end_without_login,
                                                      _errback=self.handle_error)

    def _end_without_login(self):
        if not self.authenticated and not self._closed:
            self.respond("421 Log in sooner.")
            self.close_when_done()

    def on_login(self, username):
        deadline = getattr(self, "_login_deadline", None)
        if deadline is not None and not deadline.cancelled:
            deadline.cancel()

    def close(self):
        deadline = getattr(self, "_login_deadline", None)
        if deadline is not None and not deadline.cancelled:
            deadline.cancel()
        super().close()

    def decode(self, data):
        # Names arrive as UTF-8 or as Windows-1251 bytes.
        try:
            return data.decode("utf8")
        except UnicodeDecodeError:
            return data.decode("cp1251", "replace")

    def pre_process_command(self, line, cmd, arg):
        # A NUL byte cannot stand in any name: refused before the file system sees it.
        if arg and "\0" in arg:
            self.respond("501 No NUL in a name.")
            return
        super().pre_process_command(line, cmd, arg)

    def ftp_STOR(self, file, mode="w"):
        ansi = nick_bytes(os.path.basename(file))
        if ansi is None or "a" in mode or self._restart_position:
            self.respond("553 Only <nick>.jpg may be stored.")
            return None
        address = self.remote_ip
        if not self.door.may_upload(address, ansi):
            self.respond("553 No upload for that nick from here now.")
            return None
        temporary = os.path.join(self.fs.root, ".upload-%s.part" % secrets.token_hex(8))
        self._photo_targets = getattr(self, "_photo_targets", {})
        self._photo_targets[temporary] = (address, ansi)
        return super().ftp_STOR(temporary, mode)

    def ftp_STOU(self, line):
        # A name of the server's choosing is never a photo's name.
        self.respond("553 Only <nick>.jpg may be stored.")

    def hand_in_upload(self, file):
        """Hands a finished upload to the service (once; the file itself stays for
        on_file_received to remove)."""
        target = getattr(self, "_photo_targets", {}).pop(file, None)
        if target is None:
            return
        try:
            with open(file, "rb") as photo:
                data = photo.read(LARGEST_PHOTO + 1)
        except OSError:
            return
        if len(data) <= LARGEST_PHOTO and data.startswith(JPEG_START):
            address, ansi = target
            if not self.door.hand_in(address, ansi, data):
                logger.info("the service refused an upload for %s from %s", ansi.hex(), address)

    def on_file_received(self, file):
        self.hand_in_upload(file)  # handed in already, before "226"
        self._remove(file)

    def on_incomplete_file_received(self, file):
        getattr(self, "_photo_targets", {}).pop(file, None)
        self._remove(file)

    @staticmethod
    def _remove(file):
        try:
            os.remove(file)
        except OSError:
            pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--address", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8621)
    parser.add_argument("--user", default="moxaline")
    parser.add_argument("--folder", required=True, help="a private folder for uploads in progress")
    parser.add_argument("--service-socket", required=True,
                        help="the service's upload socket (moxaline-service --upload-socket, <data>/photo-upload.sock)")
    parser.add_argument("--login-seconds", type=float, default=LOGIN_SECONDS,
                        help="a connection must log in within this time (default %d)" % LOGIN_SECONDS)
    args = parser.parse_args()
    # The passwords come from the environment, never from the command line, where every user
    # of the machine could read them.
    password = os.environ.get("MOXALINE_FTP_PASSWORD", "")
    secret = os.environ.get("MOXALINE_UPLOAD_SECRET", "")
    if not password or not secret:
        print("photo_ftp.py: set MOXALINE_FTP_PASSWORD to the upload account's password and "
              "MOXALINE_UPLOAD_SECRET to the service's upload secret", file=sys.stderr)
        return 2

    os.makedirs(args.folder, mode=0o700, exist_ok=True)
    for name in os.listdir(args.folder):  # uploads cut off by an earlier stop
        if name.startswith(".upload-"):
            PhotoHandler._remove(os.path.join(args.folder, name))
    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, password, os.path.abspath(args.folder), perm="ew")
    PhotoHandler.authorizer = authorizer
    PhotoHandler.door = ServiceDoor(args.service_socket, secret)
    PhotoHandler.login_seconds = args.login_seconds
    server = FTPServer((args.address, args.port), PhotoHandler)
    server.max_cons = CONNECTIONS
    server.max_cons_per_ip = CONNECTIONS_PER_ADDRESS
    print("photo upload listening on ftp://%s:%d" % (args.address, args.port), flush=True)
    # A bounded wait per turn: the loop then runs its timers (the login deadline) even when a
    # wait computed before a new connection came would otherwise block until the next event.
    server.serve_forever(timeout=0.5)


if __name__ == "__main__":
    sys.exit(main())

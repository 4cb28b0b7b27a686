#!/usr/bin/env python3
"""Photo upload server of the Moxaline service, built on pyftpdlib.

The game uploads a member's photo as "<nick>.jpg" into the root of this server. The upload
is stored in the service's upload folder under a name made only from the nick: the hexadecimal
digits of its Windows-1251 bytes and ".jpg". The nick may arrive as UTF-8 or as Windows-1251
bytes. An upload is nobody's photo yet: the service makes it the member's photo only when the
member confirms it with the password (the club call PhotoConfirm), and throws it away when it
is not confirmed within ten minutes.

The account may only store files: no listing, reading, deleting, renaming or folders.
An upload is written to a temporary file and replaces the photo only once it is complete,
no larger than 1 MB and starts like a JPEG file; one that grows past 1 MB is cut off at once.
"""
import argparse
import os
import secrets
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.log import logger
from pyftpdlib.servers import FTPServer

LARGEST_PHOTO = 1024 * 1024
UPLOAD_LIFETIME = 10 * 60  # seconds an upload waits for its member's confirmation
JPEG_START = b"\xff\xd8\xff"
NICK_LENGTH = range(2, 13)


def photo_file_name(nick):
    """The stored name of a nick's photo, or None when the nick cannot be one."""
    try:
        ansi = nick.encode("cp1251")
    except UnicodeEncodeError:
        return None
    if len(ansi) not in NICK_LENGTH or any(c < 0x21 or c in b"/\\$*~#" for c in ansi):
        return None
    return ansi.hex() + ".jpg"


class PhotoDataHandler(DTPHandler):
    """Ends an upload as soon as it grows past the largest photo, before it can fill the disk."""

    def handle_read(self):
        super().handle_read()
        if self.receive and not self._closed and self.tot_bytes_received > LARGEST_PHOTO:
            self.transfer_finished = False
            self._resp = ("552 A photo is at most %d bytes." % LARGEST_PHOTO, logger.info)
            self.close()

    handle_read_event = handle_read  # the base class binds its own handle_read here


class PhotoHandler(FTPHandler):
    banner = "Moxaline photo upload"
    dtp_handler = PhotoDataHandler
    permit_foreign_addresses = False

    def decode(self, data):
        # Names arrive as UTF-8 or as Windows-1251 bytes.
        try:
            return data.decode("utf8")
        except UnicodeDecodeError:
            return data.decode("cp1251", "replace")

    def ftp_STOR(self, file, mode="w"):
        name = os.path.basename(file)
        stored = photo_file_name(name[:-4]) if name.lower().endswith(".jpg") else None
        if stored is None or "a" in mode or self._restart_position:
            self.respond("553 Only <nick>.jpg may be stored.")
            return None
        root = self.fs.root
        temporary = os.path.join(root, ".upload-%s.part" % secrets.token_hex(8))
        self._photo_targets = getattr(self, "_photo_targets", {})
        self._photo_targets[temporary] = os.path.join(root, stored)
        return super().ftp_STOR(temporary, mode)

    def ftp_STOU(self, line):
        # A name of the server's choosing is never a photo's name.
        self.respond("553 Only <nick>.jpg may be stored.")

    def on_file_received(self, file):
        target = getattr(self, "_photo_targets", {}).pop(file, None)
        if target is None:
            return
        self._remove_expired(os.path.dirname(target))
        try:
            with open(file, "rb") as photo:
                start = photo.read(len(JPEG_START))
            if os.path.getsize(file) <= LARGEST_PHOTO and start == JPEG_START:
                os.replace(file, target)
                return
        except OSError:
            pass
        self._remove(file)

    def on_incomplete_file_received(self, file):
        getattr(self, "_photo_targets", {}).pop(file, None)
        self._remove(file)

    @staticmethod
    def _remove_expired(folder):
        """Throws away the uploads nobody confirmed in time, so that the folder holds at most
        the uploads of the last minutes."""
        now = time.time()
        try:
            names = os.listdir(folder)
        except OSError:
            return
        for name in names:
            path = os.path.join(folder, name)
            try:
                if name.endswith(".jpg") and now - os.path.getmtime(path) > UPLOAD_LIFETIME:
                    os.remove(path)
            except OSError:
                pass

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
    parser.add_argument("--folder", required=True, help="the service's upload folder (<data>/photo-uploads)")
    args = parser.parse_args()
    # The account's password comes from the environment, never from the command line,
    # where every user of the machine could read it.
    password = os.environ.get("MOXALINE_FTP_PASSWORD", "")
    if not password:
        print("photo_ftp.py: set MOXALINE_FTP_PASSWORD to the upload account's password", file=sys.stderr)
        return 2

    os.makedirs(args.folder, exist_ok=True)
    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, password, os.path.abspath(args.folder), perm="ew")
    PhotoHandler.authorizer = authorizer
    server = FTPServer((args.address, args.port), PhotoHandler)
    server.max_cons = 64
    print("photo upload listening on ftp://%s:%d" % (args.address, args.port), flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())

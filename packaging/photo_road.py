#!/usr/bin/env python3
"""A member's photo through an installed service and its upload server, as the game sends it.

    python3 photo_road.py SERVICE_PORT FTP_PORT FTP_USER   (the password in MOXALINE_FTP_PASSWORD)

Creates a member, uploads "<nick>.jpg" by FTP (passive mode), confirms the upload with the
member's password and its digest, and reads the photo back by HTTP. Exit 0 when the service
serves the uploaded bytes; otherwise says which step failed.
"""
import ftplib
import hashlib
import io
import os
import sys
import urllib.parse
import urllib.request


def jpeg_frame(width, height):
    """A JPEG's start, a baseline frame header of width x height and its end: all the service reads."""
    return (b"\xff\xd8\xff\xfe\x00\x0ba member\x00" + b"\xff\xc0\x00\x11\x08" + height.to_bytes(2, "big")
            + width.to_bytes(2, "big") + b"\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01" + b"\xff\xd9")


def post(port, fields):
    body = urllib.parse.urlencode(fields).encode("ascii")
    request = urllib.request.Request("http://127.0.0.1:%d/club" % port, data=body,
                                     headers={"Content-Type": "application/x-www-form-urlencoded"})
    with urllib.request.urlopen(request, timeout=10) as answer:
        return answer.read().decode("cp1251")


def main():
    service_port, ftp_port, user = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    nick, password = "Vasya", "secret1"
    created = post(service_port, [("nick", nick), ("pw", password), ("city", "Moscow"), ("country1", "Russia"),
                                  ("country2", "1-001"), ("sex", "M"), ("email", "vasya@mail.ru"),
                                  ("dater", "15.12.2026"), ("R01", "xxx"), ("R02", "xxx"), ("R03", "xxx"),
                                  ("R04", "0"), ("R05", "0"), ("R06", "0")])
    if not created.startswith("ok"):
        sys.exit("the service did not create the member: %r" % created)
    photo = jpeg_frame(200, 250)
    with ftplib.FTP() as ftp:
        ftp.connect("127.0.0.1", ftp_port, timeout=10)
        ftp.login(user, os.environ["MOXALINE_FTP_PASSWORD"])
        ftp.set_pasv(True)
        ftp.storbinary("STOR %s.jpg" % nick, io.BytesIO(photo))
    confirmed = post(service_port, [("nick", nick), ("pw", password), ("labelphotoconfirm", "0"),
                                    ("photodigest", hashlib.sha256(photo).hexdigest())])
    if not confirmed.startswith("ok"):
        sys.exit("the service did not confirm the uploaded photo: %r" % confirmed)
    with urllib.request.urlopen("http://127.0.0.1:%d/photos/%s.jpg" % (service_port, nick), timeout=10) as answer:
        if answer.read() != photo:
            sys.exit("the service serves other bytes than the uploaded photo")
    print("photo of %s uploaded through the upload server, confirmed and served" % nick)


if __name__ == "__main__":
    main()

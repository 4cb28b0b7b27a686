#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into fuzz/corpus/<target>/: small valid files
of each kind the readers take (and a few near misses), so every run starts from inputs that
reach deep into the reader. The seeds are committed; run this again after changing it.
JPEG seeds need cjpeg (Debian package libjpeg-turbo-progs)."""
import os
import struct
import subprocess
import wave
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def put(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode("cp1251"))


def png(width, height, color_type, depth, rows, palette=None, interlace=0):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, color_type, 0, 0, interlace))
    if palette:
        out += chunk(b"PLTE", palette)
        out += chunk(b"tRNS", b"\x00\x80")
    out += chunk(b"IDAT", zlib.compress(b"".join(b"\x00" + r for r in rows)))
    return out + chunk(b"IEND", b"")


def png_seeds():
    put("png", "rgb-3x2.png", png(3, 2, 2, 8, [bytes(range(9)), bytes(range(9, 18))]))
    put("png", "gray16-2x2.png", png(2, 2, 0, 16, [b"\x00\x00\xff\xff", b"\x80\x00\x10\x10"]))
    put("png", "palette-4x2.png", png(4, 2, 3, 2, [b"\x1b", b"\xe4"], palette=b"\xff\x00\x00\x00\xff\x00\x00\x00\xff\xff\xff\xff"))
    put("png", "gray-alpha-2x1.png", png(2, 1, 4, 8, [b"\x10\x20\x30\x40"]))
    put("png", "rgba-interlaced-3x3.png", png(3, 3, 6, 8, [bytes(12)] * 3, interlace=1))
    for name in ("GFree.png", "R29_Telo2.png", "FaceMan16.png"):
        with open(os.path.join(ROOT, "resources", "rcdata", name), "rb") as f:
            put("png", name, f.read())
    # Found by the PNG target: an sPLT chunk declaring 1.9 GB after a chunk with a bad CRC.
    with open(os.path.join(ROOT, "tests", "platform", "fixtures", "splt-claims-1.9gb.png"), "rb") as f:
        put("png", "splt-claims-1.9gb.png", f.read())


def wave_seeds():
    for name, channels, width, rate in (("mono8.wav", 1, 1, 8000), ("stereo16.wav", 2, 2, 22050)):
        path = os.path.join(HERE, "corpus", "wave", name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with wave.open(path, "wb") as w:
            w.setnchannels(channels)
            w.setsampwidth(width)
            w.setframerate(rate)
            w.writeframes(bytes((i * 37) & 0xFF for i in range(channels * width * 16)))
    # A chunk before the format, an odd-sized chunk, and a data chunk claiming more than it has.
    fmt = struct.pack("<HHIIHH", 1, 1, 11025, 11025, 1, 8)
    body = b"WAVE" + b"LIST" + struct.pack("<I", 3) + b"abc\x00" + b"fmt " + struct.pack("<I", 16) + fmt
    body += b"data" + struct.pack("<I", 1000) + bytes(10)
    put("wave", "chunks.wav", b"RIFF" + struct.pack("<I", len(body)) + body)


def gif_seeds():
    # Two 2 x 2 frames over a four-colour table, with a loop extension and a frame delay.
    header = b"GIF89a" + struct.pack("<HHBBB", 2, 2, 0x81, 0, 0) + b"\x00\x00\x00\xff\x00\x00\x00\xff\x00\xff\xff\xff"
    loop = b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
    frame = b"\x21\xf9\x04\x04\x0a\x00\x00\x00" + b"\x2c" + struct.pack("<HHHHB", 0, 0, 2, 2, 0)
    frame += b"\x02\x03\x44\xa8\x15\x00"  # LZW, code size 2: clear 0 1 clear 2 3 end, 3 bits each
    put("gif", "two-frames.gif", header + loop + frame + frame + b"\x3b")
    with open(os.path.join(ROOT, "resources", "gif", "MailAt.gif"), "rb") as f:
        put("gif", "MailAt.gif", f.read())


def jpeg_seeds():
    # Kept as found by the fuzzer, not remade here: huge-claimed-size.jpg, 151 bytes whose header
    # claims 14856 x 16384 pixels (it once took the decoder over ten seconds and 900 MB).
    pixels = b"".join(bytes((x * 30, y * 40, 128)) for y in range(6) for x in range(8))
    ppm = b"P6\n8 6\n255\n" + pixels
    for name, options in (("baseline.jpg", []), ("progressive.jpg", ["-progressive"]),
                          ("gray.jpg", ["-grayscale"]), ("restart.jpg", ["-restart", "1B", "-sample", "2x2"])):
        out = subprocess.run(["cjpeg", "-quality", "75"] + options, input=ppm, capture_output=True, check=True).stdout
        put("jpeg", name, out)


def text_seeds():
    put("answers", "number", "$12*")
    put("answers", "records", "$Ivan|1-001|Moscow|M|1840|*$Petr|2-011|Omsk|W|990|*#")
    put("answers", "refusal", " no$")
    put("answers", "ack", "$ ok#")
    put("answers", "value", "$-15$")
    put("real_text", "dot", "523.333333333333")
    put("real_text", "comma", "12,5")
    put("real_text", "exponent", "-1.5e3")
    put("real_text", "blank", " ")
    for code in ("1-001", "6-054", "3-036", "7-001", "1-0x1"):
        put("country_code", code, code)
    put("hidden_strings", "directory", "ykWQe0SGC1GBi+/1ws4hnwL+yPb1LBHx")
    put("hidden_strings", "odd", "ab+/=")
    put("form_body", "field-list", "Nick=Ivan&&Pw=secret&&Kon=1-001&&Town=%D0%9E%D0%BC%D1%81%D0%BA")
    put("form_body", "prepared", "Nick=%C8%E2%E0%ED&Score=1840&Game=anymx5")
    put("form_body", "broken", "a=%4&b=1&a=2")
    settings = ["<# Any>", "1RL#6", "<# Name>", "Incognito", "<# Server: Path>", "ykWQe0SGC1GBi+/1ws4hnwL+yPb1LBHx",
                "<# Server: Nick>", "Ivan", "<# Server: Country>", "1-001", "<# Server: City>", "Moscow",
                "<# Server: Sex>", "W", "<# Server: Stat>", "ykWQe0SGC1GBi+/1ws4hnwL+yPb1LBHx"]
    put("settings_file", "Moxaline.ini", "\r\n".join(settings) + "\r\n")
    put("settings_file", "fifteen-lines.ini", "\r\n".join(settings[:15]) + "\r\n")
    for size in (4, 6):
        with open(os.path.join(ROOT, "dist", "Moxaline.cl%d" % size), "rb") as f:
            put("champion_file", "Moxaline.cl%d" % size, f.read())
    put("service_directory", "directory.txt",
        "WTGamesPatt=ykWQe0SGC1GBi+/1ws4hnwL+yPb1LBHx#StatPath=ykWQe0SGC1GBi+/1ws4hnwL+yPb1LBHx#AccPath=abc#"
        "NewsMoxaline1.4=Y#Headline#Second line#http://127.0.0.1:8610/#7#"
        "DownLoad_Link_Moxaline=http://127.0.0.1:8610/moxaline.apk#Google_Play_Link_Moxaline=http://127.0.0.1/#")
    put("service_directory", "paused.txt", "WTGamesPause#WTGamesPatt=x")
    put("user_file", "ZorUser.zor", "Zor User File\r\nIvan\r\nykWQe0SGC1GBi+/1ws4hnwL+yPb1LBHx\r\n")
    put("user_file", "two-lines.zor", "Zor User File\r\nIvan\r\n")
    with open(os.path.join(ROOT, "dist", "Moxaline.conf"), "rb") as f:
        put("program_config", "Moxaline.conf", f.read())
    put("club_answers", "login", "$Moscow Russia 1-001 M ivan@mail.example 01.02.2020 # # # 100 0 0$")
    put("club_answers", "top10", "$1 Ivan Moscow 1-001 M 1840.5*$2 Anna Omsk Russia 2-011 W 990,25*")
    put("club_answers", "game", "$12 1840 1500 0 0 0 1234.5 0 #$")
    put("club_answers", "info", "$~Ivan~Petrov~about me~123~a@b.example~site~skype~ok~vk~tg~fb~tw~in~yt$")
    put("club_answers", "refusal", "no*")
    put("club_answers", "created", " ok is$")
    put("club_answers", "no-funds", "no funds")
    put("club_answers", "zors", "$250$")
    put("table_answers", "statistics", "$120 50 7 Ivan 3 0 0 0 0 0 0 0 0 0 0 1 0 #$")
    put("table_answers", "table", "$1 72 1840 Ivan 1-001 Moscow M 1.5 4 #*$2 72 990 Anna 2-011 Omsk W 1.5 4 #*")
    put("table_answers", "empty", "*")
    for name, text in (("nick", "Ivan"), ("code", "1-001"), ("sex", "M"), ("score", "1840"), ("rating", "1234.5"),
                       ("rating-comma", "12,5"), ("reserved", "#"), ("email", "ivan@mail.example"),
                       ("forwarded", "10.0.0.2, 203.0.113.5"), ("forwarded6", " 2001:db8::5 "),
                       ("profile", "about me, at length")):
        put("service_fields", name, text)
    folder = os.path.join(HERE, "corpus", "service_fields")
    with open(os.path.join(folder, "photo-name"), "wb") as f:
        f.write("Иван.jpg".encode("utf-8"))


text_seeds()
png_seeds()
wave_seeds()
gif_seeds()
jpeg_seeds()

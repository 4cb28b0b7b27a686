#pragma once
// PNG files built byte by byte (zlib for the deflate stream), so the decoder is tested on
// colour types and depths the game's own encoder never writes.
#include <QByteArray>
#include <QList>
#include <zlib.h>

namespace pngtest {

inline void be32(QByteArray& out, quint32 v)
{
    out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}

inline QByteArray chunk(const char* type, const QByteArray& data)
{
    QByteArray out;
    be32(out, quint32(data.size()));
    QByteArray body = QByteArray(type, 4) + data;
    out += body;
    be32(out, quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))));
    return out;
}

// rows: the unfiltered scan lines, each without its filter byte.
inline QByteArray makePng(int w, int h, int depth, int colorType, const QList<QByteArray>& rows,
                          const QByteArray& plte = {}, const QByteArray& trns = {})
{
    QByteArray ihdr;
    be32(ihdr, quint32(w));
    be32(ihdr, quint32(h));
    ihdr.append(char(depth)).append(char(colorType)).append('\0').append('\0').append('\0');
    QByteArray raw;
    for (const QByteArray& r : rows)
        raw += '\0' + r;
    uLongf size = compressBound(uLong(raw.size()));
    QByteArray z(qsizetype(size), '\0');
    compress(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(raw.constData()),
             uLong(raw.size()));
    z.resize(qsizetype(size));
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png += chunk("IHDR", ihdr);
    if (!plte.isEmpty())
        png += chunk("PLTE", plte);
    if (!trns.isEmpty())
        png += chunk("tRNS", trns);
    png += chunk("IDAT", z);
    png += chunk("IEND", {});
    return png;
}

inline QByteArray byteArray(std::initializer_list<int> v)
{
    QByteArray out;
    for (int b : v)
        out.append(char(b));
    return out;
}

// A 2 x 1 palette picture: red (opaque) and blue (alpha 64 through tRNS).
inline QByteArray palettePng()
{
    return makePng(2, 1, 8, 3, {byteArray({0, 1})}, byteArray({255, 0, 0, 0, 0, 255}), byteArray({255, 64}));
}
// A 2 x 1 grey picture: 0x40 and 0xC0.
inline QByteArray greyPng()
{
    return makePng(2, 1, 8, 0, {byteArray({0x40, 0xC0})});
}
// A 1 x 1 grey-with-alpha picture.
inline QByteArray greyAlphaPng()
{
    return makePng(1, 1, 8, 4, {byteArray({0x80, 0x20})});
}

} // namespace pngtest

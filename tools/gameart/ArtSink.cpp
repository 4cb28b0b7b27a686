/*
 * Writes the generator's images and sounds into fixed subfolders of the resource root and into a
 * preview folder, adding each path to m_written in the order written. The constructor creates
 * every folder first, so each writer only builds a path and saves. Any problem, an uncreatable
 * folder, an image of the wrong size or a failed write, goes through fail, which prints to stderr
 * and ends the process with status 1, so a run stops at its first error.
 */
#include "ArtSink.h"

#include <QFile>
#include <QImageWriter>

#include <cstdio>
#include <cstdlib>

ArtSink::ArtSink(const QString &resourceRoot, const QString &previewDir)
    : m_rcdata(resourceRoot + QStringLiteral("/rcdata"))
    , m_jpeg(resourceRoot + QStringLiteral("/jpeg"))
    , m_web(resourceRoot + QStringLiteral("/web"))
    , m_icons(resourceRoot + QStringLiteral("/icons"))
    , m_preview(previewDir)
{
    for (QDir *dir : {&m_rcdata, &m_jpeg, &m_web, &m_icons, &m_preview}) {
        if (!dir->mkpath(QStringLiteral(".")))
            fail(QStringLiteral("cannot create ") + dir->path());
    }
}

// Never returns, so callers need no error path after it.
void ArtSink::fail(const QString &what) const
{
    std::fprintf(stderr, "gameart: %s\n", qPrintable(what));
    std::exit(1);
}

void ArtSink::png(const QString &name, const QImage &image, QSize size)
{
    writePng(m_rcdata, name, image, size);
}

void ArtSink::icon(const QString &name, const QImage &image, QSize size)
{
    writePng(m_icons, name, image, size);
}

void ArtSink::writePng(const QDir &folder, const QString &name, const QImage &image, QSize size)
{
    // The size is checked before anything is written, so a wrongly sized picture leaves no file
    // behind.
    if (image.size() != size)
        fail(QStringLiteral("%1 is %2x%3, expected %4x%5").arg(name).arg(image.width()).arg(image.height())
                 .arg(size.width()).arg(size.height()));
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    QImageWriter writer(path, "png");
    writer.setCompression(9);
    // ARGB32 (not premultiplied) is written as 8-bit RGBA, colour type 6.
    if (!writer.write(image.convertToFormat(QImage::Format_ARGB32)))
        fail(path + QStringLiteral(": ") + writer.errorString());
    m_written << path;
}

void ArtSink::jpeg(const QString &name, const QImage &image, QSize size, int quality)
{
    if (image.size() != size)
        fail(name + QStringLiteral(" has the wrong size"));
    const QString path = m_jpeg.filePath(name + QStringLiteral(".jpg"));
    QImageWriter writer(path, "jpeg");
    writer.setQuality(quality);
    writer.setOptimizedWrite(true);
    // RGB32 drops the alpha channel, which JPEG cannot hold.
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        fail(path + QStringLiteral(": ") + writer.errorString());
    m_written << path;
}

void ArtSink::webp(const QString &name, const QImage &image, QSize size, int quality)
{
    if (image.size() != size)
        fail(name + QStringLiteral(" has the wrong size"));
    const QString path = m_web.filePath(name + QStringLiteral(".webp"));
    QImageWriter writer(path, "webp");
    writer.setQuality(quality);
    // The image goes out unconverted; if the webp format cannot be written, the write fails and
    // the run stops.
    if (!writer.write(image))
        fail(path + QStringLiteral(": ") + writer.errorString());
    m_written << path;
}

namespace {

// Appends the low `bytes` bytes of value, least significant first, as WAVE requires.
void putLe(QByteArray &out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

} // namespace

void ArtSink::wave(const QString &name, const std::vector<int16_t> &samples, int sampleRate)
{
    // For 1000 samples: 2000 data bytes, a RIFF size of 36 + 2000 = 2036, and a 2044-byte file,
    // since "RIFF" and its size field are not counted.
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    QByteArray out;
    out.append("RIFF");
    putLe(out, 36 + dataBytes, 4);
    out.append("WAVEfmt ");
    putLe(out, 16, 4);              // format chunk size
    putLe(out, 1, 2);               // PCM
    putLe(out, 1, 2);               // mono
    putLe(out, uint32_t(sampleRate), 4);
    putLe(out, uint32_t(sampleRate) * 2, 4); // bytes per second
    putLe(out, 2, 2);               // block align
    putLe(out, 16, 2);              // bits per sample
    out.append("data");
    putLe(out, dataBytes, 4);
    // The cast keeps a negative sample's two's-complement bits, so -1 is written as FF FF.
    for (int16_t s : samples)
        putLe(out, uint16_t(s), 2);

    const QString path = m_rcdata.filePath(name + QStringLiteral(".wav"));
    QFile file(path);
    // A short write counts as a failure, just like a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size())
        fail(path + QStringLiteral(": cannot write"));
    m_written << path;
}

void ArtSink::preview(const QString &name, const QImage &image)
{
    // No size check here: a preview is saved at whatever size it has.
    const QString path = m_preview.filePath(name + QStringLiteral(".png"));
    if (!image.save(path, "png"))
        fail(path + QStringLiteral(": cannot write"));
    m_written << path;
}

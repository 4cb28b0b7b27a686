// Where the generator's pictures and sounds go: the resource folders of the source tree
// (rcdata/ for PNG and WAVE, jpeg/ for the JPEG backgrounds, icons/ for the installed icons, web/ for
// the web pages' lighter pictures) and the preview folder for
// pictures that only serve to check the artwork by eye.
#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class ArtSink
{
public:
    // resourceRoot is the resources/ folder, previewDir the folder for check pictures.
    ArtSink(const QString &resourceRoot, const QString &previewDir);

    // Saves an RGBA PNG (colour type 6) as rcdata/<name>.png; the image must have the given size.
    void png(const QString &name, const QImage &image, QSize size);
    // Saves a JPEG as jpeg/<name>.jpg.
    void jpeg(const QString &name, const QImage &image, QSize size, int quality);
    // Saves a lossy WebP as web/<name>.webp: a lighter copy of a picture for the service's web
    // pages, never embedded in the game.
    void webp(const QString &name, const QImage &image, QSize size, int quality);
    // Saves 16-bit mono PCM samples as rcdata/<name>.wav.
    void wave(const QString &name, const std::vector<int16_t> &samples, int sampleRate);
    // Saves an RGBA PNG as icons/<name>.png: a picture the package installs beside the program
    // (the desktop menu's icon), never embedded in it.
    void icon(const QString &name, const QImage &image, QSize size);
    // Saves a check picture under the preview folder (never a resource).
    void preview(const QString &name, const QImage &image);

    // Every file written so far, for the closing report of the run.
    const QStringList &written() const { return m_written; }

private:
    void fail(const QString &what) const;
    void writePng(const QDir &folder, const QString &name, const QImage &image, QSize size);

    QDir m_rcdata;
    QDir m_jpeg;
    QDir m_web;
    QDir m_icons;
    QDir m_preview;
    QStringList m_written;
};

#include "platform/AnimatedGif.h"

#include "platform/GifOutline.h"
#include "platform/Resources.h"

#include <QBuffer>
#include <QMovie>

AnimatedGif::AnimatedGif(QWidget* parent) : QLabel(parent) {}

AnimatedGif::~AnimatedGif()
{
    stop();
}

bool AnimatedGif::loadResource(const QString& name)
{
    const QByteArray bytes = ::loadResource(name, ResourceType::Gif);
    if (bytes.isEmpty()) {
        stop();
        return false;
    }
    return loadBytes(bytes);
}

bool AnimatedGif::loadBytes(const QByteArray& bytes)
{
    stop();
    // Refuse a screen or frame beyond the bound, and frames that could not all be kept, before
    // the player decodes any of them.
    if (!outlineGif(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())))
        return false;
    bytes_ = bytes;
    buffer_ = new QBuffer(&bytes_, this);
    buffer_->open(QIODevice::ReadOnly);
    movie_ = new QMovie(buffer_, QByteArray("gif"), this);
    if (!movie_->isValid()) {
        stop();
        return false;
    }
    movie_->setCacheMode(QMovie::CacheAll);
    setMovie(movie_);
    // A GIF without a loop count would play once: start it again when a round ends that
    // showed a frame. The restart waits for the event loop, so a GIF whose frames cannot be
    // decoded ends quietly instead of restarting itself without end.
    connect(movie_, &QMovie::frameChanged, this, [this] { frameShown_ = true; });
    connect(movie_, &QMovie::finished, this, &AnimatedGif::restartAfterRound, Qt::QueuedConnection);
    frameShown_ = false;
    movie_->start();
    return true;
}

void AnimatedGif::restartAfterRound()
{
    if (!movie_ || !frameShown_ || movie_->state() != QMovie::NotRunning)
        return;
    frameShown_ = false;
    movie_->start();
}

void AnimatedGif::stop()
{
    if (movie_) {
        movie_->stop();
        clear();
        delete movie_;
        movie_ = nullptr;
    }
    if (buffer_) {
        delete buffer_;
        buffer_ = nullptr;
    }
    bytes_.clear();
}

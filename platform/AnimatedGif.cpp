#include "platform/AnimatedGif.h"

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
    // A GIF without a loop count would play once: start it again whenever it ends.
    connect(movie_, &QMovie::finished, movie_, &QMovie::start);
    movie_->start();
    return true;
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

#include "platform/AnimatedGif.h"

#include "platform/Resources.h"

#include <QBuffer>
#include <QMovie>

AnimatedGif::AnimatedGif(QWidget* parent) : QLabel(parent) {}

AnimatedGif::~AnimatedGif()
{
    Stop();
}

bool AnimatedGif::LoadResource(const QString& name)
{
    const QByteArray bytes = ::LoadResource(name, ResourceType::Gif);
    if (bytes.isEmpty()) {
        Stop();
        return false;
    }
    return LoadBytes(bytes);
}

bool AnimatedGif::LoadBytes(const QByteArray& bytes)
{
    Stop();
    bytes_ = bytes;
    buffer_ = new QBuffer(&bytes_, this);
    buffer_->open(QIODevice::ReadOnly);
    movie_ = new QMovie(buffer_, QByteArray("gif"), this);
    if (!movie_->isValid()) {
        Stop();
        return false;
    }
    movie_->setCacheMode(QMovie::CacheAll);
    setMovie(movie_);
    // A GIF without a loop count would play once: start it again whenever it ends.
    connect(movie_, &QMovie::finished, movie_, &QMovie::start);
    movie_->start();
    return true;
}

void AnimatedGif::Stop()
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

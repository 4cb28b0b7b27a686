#pragma once
// An animated GIF control: plays a "GIF" resource by itself, in a loop.
#include <QByteArray>
#include <QLabel>

class QBuffer;
class QMovie;

class AnimatedGif : public QLabel {
    Q_OBJECT
public:
    explicit AnimatedGif(QWidget* parent = nullptr);
    ~AnimatedGif() override;
    // Loads the "GIF" resource of that name and starts it; false when there is none.
    bool loadResource(const QString& name);
    // Loads GIF bytes and starts them.
    bool loadBytes(const QByteArray& bytes);
    void stop();

private:
    QByteArray bytes_;
    QBuffer* buffer_ = nullptr;
    QMovie* movie_ = nullptr;
};

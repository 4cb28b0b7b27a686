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
    // Loads GIF bytes and starts them; false for bytes that outlineGif refuses (no GIF, no
    // frame, a screen or frame beyond the game's picture bound, too many frames to keep).
    bool loadBytes(const QByteArray& bytes);
    void stop();

    // Whether a frame was shown since the last (re)start.
    bool frameShown() const { return frameShown_; }

private:
    void restartAfterRound();

    QByteArray bytes_;
    bool frameShown_ = false;
    QBuffer* buffer_ = nullptr;
    QMovie* movie_ = nullptr;
};

#pragma once
// An image control: a widget that shows a picture of its own size which the window
// paints on through a Canvas, and that reports mouse presses, releases and moves.
#include "platform/Canvas.h"
#include <QImage>
#include <QWidget>
#include <memory>

class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr);

    // The picture, always of the control's size: a resize keeps what was drawn and clears the
    // new part to the parent's background (also while the control is hidden).
    QImage& picture();
    // A canvas on the picture; call update() (or Refresh()) after drawing.
    Canvas& canvas();
    // Repaints the control at once.
    void refresh();

signals:
    void mouseDown(Qt::MouseButton button, int x, int y);
    void mouseUp(Qt::MouseButton button, int x, int y);
    void mouseMove(int x, int y);
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    void followSize();

    QImage picture_;
    std::unique_ptr<Canvas> canvas_;
};

// Paints onto the box the part of background that lies behind it when background is painted at
// the box's window's (0, 0), so that what is drawn over it seems to stand on the window itself.
void paintBackgroundBehind(ImageBox& box, const QImage& background);

/*
 * Keeps picture_ the same size as the widget lazily: picture(), canvas(), paintEvent and
 * resizeEvent each call followSize before the image is used, so the Canvas built on picture_ keeps
 * drawing on an image of the current size. Mouse events are passed on as signals.
 */
#include "platform/ImageBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

ImageBox::ImageBox(QWidget* parent)
    : QWidget(parent), picture_(1, 1, QImage::Format_RGB32), canvas_(std::make_unique<Canvas>(&picture_))
{
    // paintEvent draws a picture as large as the widget, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    picture_.fill(palette().color(QPalette::Window));
}

QImage& ImageBox::picture()
{
    followSize();
    return picture_;
}

Canvas& ImageBox::canvas()
{
    followSize();
    return *canvas_;
}

void ImageBox::refresh()
{
    repaint();
}

void ImageBox::paintEvent(QPaintEvent*)
{
    followSize();
    QPainter p(this);
    p.drawImage(0, 0, picture_);
}

void ImageBox::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    followSize();
}

void ImageBox::followSize()
{
    const QSize s = size();
    // Growing from 100 x 50 to 120 x 50 keeps the left 100 columns; the new 20 get the parent's
    // window colour.
    if (s.width() <= 0 || s.height() <= 0 || s == picture_.size())
        return;
    QImage next(s, QImage::Format_RGB32);
    const QWidget* parent = parentWidget();
    next.fill(parent ? parent->palette().color(QPalette::Window) : palette().color(QPalette::Window));
    {
        QPainter p(&next);
        p.drawImage(0, 0, picture_);
    }
    picture_ = next;
    // The canvas keeps pointing at picture_, which now holds the new image.
}

void ImageBox::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    emit mouseDown(e->button(), p.x(), p.y());
}

void ImageBox::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    const bool inside = rect().contains(p);
    emit mouseUp(e->button(), p.x(), p.y());
    // A left button released outside the control, after dragging off it, gives mouseUp but no
    // clicked.
    if (inside && e->button() == Qt::LeftButton)
        emit clicked();
}

void ImageBox::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    emit mouseMove(p.x(), p.y());
}

void paintBackgroundBehind(ImageBox& box, const QImage& background)
{
    // A box at (30, 40) in its window gets the background drawn at (-30, -40), so the window's
    // pixel (30, 40) lands on the box's (0, 0).
    const QPoint at = box.mapTo(box.window(), QPoint(0, 0));
    box.canvas().draw(-at.x(), -at.y(), background);
}

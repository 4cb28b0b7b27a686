// An error thrown out of an event handler (a picture ResizePng refuses) is reported in a
// message box and the program goes on.
#include "common/MediaHelpers.h"
#include "platform/GameApplication.h"
#include "platform/PngPicture.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QBuffer>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A window whose click resizes a palette picture, which ResizePng refuses by throwing.
class ResizingWindow : public QWidget {
public:
    // Counts the presses that reached the handler, so the test can see that a second click is
    // still handled after the first one threw.
    int clicks = 0;

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        ++clicks;
        // A one-colour Indexed8 image saved as PNG loads as a palette picture, which is a colour
        // type ResizePng refuses.
        QImage indexed(4, 4, QImage::Format_Indexed8);
        indexed.setColorCount(1);
        indexed.setColor(0, qRgb(1, 2, 3));
        indexed.fill(0);
        PngPicture palette;
        palette.loadFromBytes(pngBytes(indexed));
        Media::ResizePng(palette, 2, 2);
    }

private:
    static QByteArray pngBytes(const QImage& image)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
};

} // namespace

TEST(ErrorReport, AnErrorOutOfAnEventHandlerIsShownAndTheProgramGoesOn)
{
    // Asserted first, so that a run under any other application object fails here rather than
    // later in the message-box checks.
    ASSERT_NE(dynamic_cast<GameApplication*>(QCoreApplication::instance()), nullptr);
    setApplicationTitle(QStringLiteral("Moxaline"));
    ResizingWindow window;
    window.resize(100, 100);
    window.show();
    QStringList reports;
    QString caption;
    for (int i = 0; i < 2; ++i) {
        // The zero-delay timer is queued before the press because the report box appears while
        // sendEvent is still running; the timer fires while the box waits, records its text and
        // title, and closes it so that sendEvent can return.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            reports << box->text();
            caption = box->windowTitle();
            box->close();
        });
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&window, &press);
    }
    // Two counted clicks show that the window went on taking events after the first error.
    EXPECT_EQ(window.clicks, 2) << "the window takes the next click as well";
    ASSERT_EQ(reports.size(), 2);
    // The reported text is exactly the message of the std::runtime_error that ResizePng throws,
    // and the caption is the title set above.
    EXPECT_EQ(reports[0], QStringLiteral("Only COLOR_RGBALPHA and COLOR_RGB formats are supported"));
    EXPECT_EQ(caption, QStringLiteral("Moxaline"));
}

/*
 * Builds and runs the notice dialog: a fixed 400 x 90 window with a painted warning picture, three
 * plain-text labels and an Ok button. The constructor places the controls, paints the picture, and
 * connects the link label's click and the button. onShow, a GameDialog hook, then widens the
 * window for a long text and fills the labels. A click on the link opens its text only when it is
 * an http or https address. ShowNotice builds the window on the stack and runs it modally.
 */
#include "common/NoticeWindow.h"

#include "platform/Fonts.h"
#include "platform/ImageBox.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QUrl>

namespace {
constexpr int NarrowWidth = 400;
constexpr int WideWidth = 620;
constexpr int ClientHeight = 90;
} // namespace

void LinkLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    // Only a release inside the label counts, so a press dragged off the label before release does
    // nothing.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

bool isWebAddress(const QString& text)
{
    // StrictMode rejects malformed text. Requiring a host turns away a scheme with no authority
    // part, and the scheme test turns away file paths and every other scheme.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

NoticeWindow::NoticeWindow(const NoticeTexts& texts, QWidget* parent)
    : GameDialog(parent, nullptr)
    , texts_(texts)
{
    setWindowTitle(QStringLiteral("Attention"));
    Font font;
    font.name = QStringLiteral("MS Sans Serif");
    font.height = 11;
    setFont(makeQFont(font));
    placeControls();
    paintWarningSign();
    connect(linkLabel, &LinkLabel::clicked, this, &NoticeWindow::onLinkClick);
    connect(okButton, &QPushButton::clicked, this, &NoticeWindow::onOkClick);
}

void NoticeWindow::placeControls()
{
    setFixedSize(NarrowWidth, ClientHeight);
    auto label = [this](int left, int top) {
        auto* l = new LinkLabel(this);
        // The label column starts at 59, one gap past the 48-pixel picture, and the rows are 16
        // pixels apart.
        l->setTextFormat(Qt::PlainText); // news texts come from the server: never markup
        l->move(left, top);
        return l;
    };
    warningSign = new ImageBox(this);
    warningSign->setGeometry(5, 5, 48, 48);
    headlineLabel = label(59, 5);
    secondLineLabel = label(59, 21);
    linkLabel = label(59, 37);
    okButton = new QPushButton(QStringLiteral("Ok"), this);
    // The button leaves five pixels on each side of the 400-pixel width.
    okButton->setGeometry(5, 58, 390, 27);

    QPalette blue = linkLabel->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    linkLabel->setPalette(blue);
    QFont underlined = font();
    underlined.setUnderline(true);
    linkLabel->setFont(underlined);
    linkLabel->setCursor(Qt::PointingHandCursor);
    okButton->setCursor(Qt::PointingHandCursor);
    okButton->setDefault(true);
}

// A red-rimmed warning triangle with an exclamation mark, over the window's own colour.
void NoticeWindow::paintWarningSign()
{
    QPainter p(&warningSign->picture());
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(24, 3);
    triangle.lineTo(45, 42);
    triangle.lineTo(3, 42);
    triangle.closeSubpath();
    p.setPen(QPen(QColor(0xC8, 0x10, 0x10), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xFF, 0xF4, 0xD0));
    p.drawPath(triangle);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(21.5, 14, 5, 17), 2, 2);
    p.drawEllipse(QRectF(21.5, 33, 5, 5));
    // The painter is ended before update so the picture is complete when the box repaints.
    p.end();
    warningSign->update();
}

void NoticeWindow::onShow()
{
    const QString texts[] = {texts_.headline, texts_.secondLine, texts_.link};
    for (const QString& text : texts) {
        // Any one of the three texts over NarrowTextLength widens the window. The button grows to
        // 610, which keeps its five-pixel margins in 620.
        if (text.size() > NarrowTextLength) {
            setFixedSize(WideWidth, ClientHeight);
            okButton->resize(610, okButton->height());
        }
    }
    QLabel* labels[] = {headlineLabel, secondLineLabel, linkLabel};
    for (int i = 0; i < 3; ++i) {
        labels[i]->setVisible(!texts[i].isEmpty());
        labels[i]->setText(texts[i]);
        // adjustSize after setText fits each label to its new text, so a long line is not cut at
        // its old width.
        labels[i]->adjustSize();
    }
}

void NoticeWindow::onLinkClick()
{
    if (isWebAddress(linkLabel->text()))
        openAddress(linkLabel->text());
}

void NoticeWindow::onOkClick()
{
    close();
}

void ShowNotice(const QString& headline, const QString& second, const QString& link)
{
    // The window lives on the stack: exec blocks until it closes, and it is destroyed when
    // ShowNotice returns.
    NoticeWindow form({headline, second, link}, QApplication::activeWindow());
    form.exec();
}

/*
 * Shows short notices to the player. ShowNotice stores three texts in the FLink globals, builds a
 * modal TFormLink on the stack and runs it. When built, the form lays out its controls at the
 * narrow width and paints a warning sign. FormShow then reads the globals, widens the window when
 * any text exceeds NarrowTextLength and hides empty labels. A left click on the third line opens
 * it only when it is a web address.
 */
#include "common/FLink.h"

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

// The base handler runs first; Click fires only for a left button released inside the label, so
// dragging off it cancels.
void TLinkLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click();
}

bool IsWebAddress(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

TFormLink::TFormLink(QWidget* parent)
    : TGameDialog(parent, nullptr)
{
    setWindowTitle(QStringLiteral("Attention"));
    TFont font;
    font.Name = QStringLiteral("MS Sans Serif");
    font.Height = 11;
    setFont(MakeQFont(font));
    PlaceControls();
    PaintWarningSign();
    connect(Label3, &TLinkLabel::Click, this, &TFormLink::Label3Click);
    connect(Button1, &QPushButton::clicked, this, &TFormLink::Button1Click);
}

void TFormLink::PlaceControls()
{
    // Narrow until FormShow widens it; the button is the width less 5 pixels on each side.
    setFixedSize(NarrowWidth, ClientHeight);
    auto label = [this](int left, int top) {
        auto* l = new TLinkLabel(this);
        l->setTextFormat(Qt::PlainText); // news texts come from the server: never markup
        l->move(left, top);
        return l;
    };
    Image1 = new ImageBox(this);
    Image1->setGeometry(5, 5, 48, 48);
    Label1 = label(59, 5);
    Label2 = label(59, 21);
    Label3 = label(59, 37);
    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setGeometry(5, 58, 390, 27);

    QPalette blue = Label3->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    Label3->setPalette(blue);
    QFont underlined = font();
    underlined.setUnderline(true);
    Label3->setFont(underlined);
    Label3->setCursor(Qt::PointingHandCursor);
    Button1->setCursor(Qt::PointingHandCursor);
    Button1->setDefault(true);
}

// A red-rimmed warning triangle with an exclamation mark, over the window's own colour.
void TFormLink::PaintWarningSign()
{
    QPainter p(&Image1->Picture());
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
    p.end();
    Image1->update();
}

void TFormLink::FormShow()
{
    // Wide is 620 with a 610 button, the same 5-pixel margins; a form never narrows again, but
    // each ShowNotice builds a new form.
    const QString texts[] = {FLink::Headline, FLink::Second, FLink::Link};
    for (const QString& text : texts) {
        if (text.size() > FLink::NarrowTextLength) {
            setFixedSize(WideWidth, ClientHeight);
            Button1->resize(610, Button1->height());
        }
    }
    QLabel* labels[] = {Label1, Label2, Label3};
    for (int i = 0; i < 3; ++i) {
        // Empty lines are hidden; adjustSize makes each label just as large as its text.
        labels[i]->setVisible(!texts[i].isEmpty());
        labels[i]->setText(texts[i]);
        labels[i]->adjustSize();
    }
}

void TFormLink::Label3Click()
{
    // Anything else on the line is left unopened.
    if (IsWebAddress(Label3->text()))
        OpenAddress(Label3->text());
}

void TFormLink::Button1Click()
{
    close();
}

void ShowNotice(const QString& headline, const QString& second, const QString& link)
{
    FLink::Headline = headline;
    FLink::Second = second;
    FLink::Link = link;
    // The parent is the active window, possibly none; exec blocks until the form closes, and the
    // form is destroyed on return.
    TFormLink form(QApplication::activeWindow());
    form.exec();
}

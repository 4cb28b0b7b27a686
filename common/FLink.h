#pragma once
// The game's own notice window TFormLink: a warning picture, up to three lines (the third a
// link that opens in the browser) and an "Ok" button. Every part of the game tells the
// player things through ShowNotice.
#include "common/GameDialog.h"

#include <QLabel>
#include <QString>

class ImageBox;
class QPushButton;

// A label that reports a click with the left mouse button (links of the notice and about windows).
class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void Click();
protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// The three texts of the next notice, stored by ShowNotice until the window shows them.
namespace FLink {
inline QString Headline;
inline QString Second;
inline QString Link;
// A text longer than this widens the window.
constexpr int NarrowTextLength = 50;
} // namespace FLink

class TFormLink : public TGameDialog {
    Q_OBJECT
public:
    explicit TFormLink(QWidget* parent = nullptr);

    ImageBox* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    TLinkLabel* Label3 = nullptr;
    QPushButton* Button1 = nullptr;

    // Widens the window for a long text and shows the labels that have text.
    void FormShow() override;
    void Label3Click();
    void Button1Click();

private:
    void PlaceControls();
    void PaintWarningSign();
};

// Whether text is an http or https address: the only links a notice opens (the news link comes
// from the server, and the desktop would also open local files and programs).
bool IsWebAddress(const QString& text);

// Stores the three texts (any may be empty), shows a new notice window modally over the
// active window and returns when the player has closed it; the window is then freed.
void ShowNotice(const QString& headline, const QString& second = QString(), const QString& link = QString());

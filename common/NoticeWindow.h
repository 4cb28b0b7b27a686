#pragma once
// The game's own notice window: a warning picture, up to three lines (the third a
// link that opens in the browser) and an "Ok" button. Every part of the game tells the
// player things through ShowNotice.
#include "common/GameDialog.h"

#include <QLabel>
#include <QString>

class ImageBox;
class QPushButton;

// A label that reports a click with the left mouse button (links of the notice and about windows).
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();
protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// The three lines of a notice; any may be empty, and an empty line is not shown.
struct NoticeTexts {
    QString headline;
    QString secondLine;
    QString link;
};

class NoticeWindow : public GameDialog {
    Q_OBJECT
public:
    explicit NoticeWindow(const NoticeTexts& texts, QWidget* parent = nullptr);
    // A text longer than this widens the window.
    static constexpr int NarrowTextLength = 50;

    ImageBox* warningSign = nullptr;
    QLabel* headlineLabel = nullptr;
    QLabel* secondLineLabel = nullptr;
    LinkLabel* linkLabel = nullptr;
    QPushButton* okButton = nullptr;

    // Widens the window for a long text and shows the labels that have text.
    void onShow() override;
    void onLinkClick();
    void onOkClick();

private:
    void placeControls();
    void paintWarningSign();

    NoticeTexts texts_;
};

// Whether text is an http or https address: the only links a notice opens (the news link comes
// from the server, and the desktop would also open local files and programs).
bool isWebAddress(const QString& text);

// Shows a new notice window with the three texts (any may be empty) modally over the active
// window and returns when the player has closed it; the window is then freed.
void ShowNotice(const QString& headline, const QString& second = QString(), const QString& link = QString());

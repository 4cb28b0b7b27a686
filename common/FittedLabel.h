#pragma once
// FittedLabel: a label of fixed size (the about window's) that shows its whole text inside its
// box. The font keeps its height. A text too wide for the box is drawn condensed, the same
// letters set narrower, just enough to fit; a word-wrapped text takes as many lines as the box
// holds, set at an even pitch; and the baseline rises where the box is lower than the font, so
// descenders stay inside. A left click is reported as Click, as on the notice window's link.
#include "common/NoticeWindow.h"

#include <QFont>
#include <QSize>
#include <QStringList>

// How a text stands in a box.
struct FittedText {
    QFont font;        // the font asked for, condensed as far as needed (stretch 50 at the most)
    QStringList lines; // the text's lines, as they are drawn
    int pitch = 0;     // from one line's top to the next
    int baseline = 0;  // of each line, from its top
};

// The text in a box of that size with that font: one line, or (wordWrap) word-wrapped into as
// many lines as the box holds when each line may give up part of the font's descent.
FittedText fitText(const QString& text, const QFont& font, const QSize& box, bool wordWrap);

class FittedLabel : public LinkLabel {
    Q_OBJECT
public:
    using LinkLabel::LinkLabel;

protected:
    void paintEvent(QPaintEvent* e) override;
};

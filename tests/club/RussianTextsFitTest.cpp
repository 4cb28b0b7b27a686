// Every Russian text of the club window, the result window and the tables window fits the box
// the window gives it, measured in the face the game draws with. Painted texts get the stretch
// between the x positions they are written between (less the one pixel of their shadow); a
// check box, a list and a custom button get what their style leaves beside the indicator,
// the arrow or the rounded ends.
#include "club/ClubTexts.h"
#include "common/Texts.h"
#include "countries/CountryLists.h"
#include "online/OnlineTexts.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <gtest/gtest.h>

namespace {

enum class Box { Painted, CheckBox, List, Button };

struct FitCase {
    const char* window;
    QString text;
    int fontHeight;
    bool bold;
    Box box;
    int width; // the painted stretch, or the control's width
};

QFont gameFace(int height, bool bold)
{
    Font font;
    font.name = QStringLiteral("Comic Sans MS");
    font.height = height;
    font.bold = bold;
    return makeQFont(font);
}

// The club's edits, lists and check boxes carry this style sheet, which decides the indicator.
const QString FieldLook = QStringLiteral("background-color: #FFFFC8; color: #FF0000;");

int room(const FitCase& c)
{
    switch (c.box) {
    case Box::Painted:
        return c.width - 1;
    case Box::CheckBox: {
        QCheckBox box;
        box.setStyleSheet(FieldLook);
        box.setFont(gameFace(c.fontHeight, c.bold));
        box.setGeometry(0, 0, c.width, 17);
        box.ensurePolished();
        QStyleOptionButton option;
        option.initFrom(&box);
        option.rect = box.rect();
        return box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box).width();
    }
    case Box::List: {
        QComboBox list;
        list.setStyleSheet(FieldLook);
        list.setFont(gameFace(c.fontHeight, c.bold));
        list.setGeometry(0, 0, c.width, 26);
        list.ensurePolished();
        QStyleOptionComboBox option;
        option.initFrom(&list);
        option.rect = list.rect();
        return list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list).width();
    }
    case Box::Button:
        return c.width - 2 * 8; // the rounded ends of the pill
    }
    return 0;
}

QString ru(const TextPair& pair)
{
    return TxIn(pair, 1);
}

std::vector<FitCase> russianTexts()
{
    std::vector<FitCase> cases = {
        // The club window: the account tab.
        {"club", ru(tp::club::AccountTitle), 36, true, Box::Painted, 682},
        {"club", ru(tp::club::Nick) + ":", 24, true, Box::Painted, 230},
        {"club", ru(tp::club::Password) + ":", 24, true, Box::Painted, 230},
        {"club", ru(tp::club::Country) + ":", 24, true, Box::Painted, 230},
        {"club", ru(tp::club::City) + ":", 24, true, Box::Painted, 215},
        {"club", ru(tp::club::Sex) + ":", 24, true, Box::Painted, 215},
        {"club", ru(tp::club::Registration) + ":", 24, true, Box::Painted, 215},
        {"club", ru(tp::club::ClubMembers) + "1000000", 24, true, Box::Painted, 682},
        {"club", ru(tp::club::HidePassword), 20, true, Box::CheckBox, 170},
        {"club", ru(tp::club::PlayGlobalRating), 20, true, Box::CheckBox, 271},
        {"club", ru(tp::club::Male), 20, true, Box::List, 170},
        {"club", ru(tp::club::Female), 20, true, Box::List, 170},
        {"club", ru(tp::club::CreateAccount), 16, false, Box::Button, 240},
        {"club", ru(tp::club::LoginToAccount), 16, false, Box::Button, 240},
        {"club", ru(tp::club::SignOut), 16, false, Box::Button, 240},
        {"club", ru(tp::club::Save), 16, false, Box::Button, 240},
        {"club", ru(tp::club::Delete), 16, false, Box::Button, 240},
        // The results tab: labels from x 20 to the column line at x 350.
        {"club", ru(tp::club::ResultsTitle), 36, true, Box::Painted, 682},
        {"club", ru(tp::club::Game) + ":", 24, true, Box::Painted, 330},
        {"club", ru(tp::club::Player) + ":", 24, true, Box::Painted, 330},
        {"club", ru(tp::club::Rating) + ":", 24, true, Box::Painted, 330},
        {"club", ru(tp::club::Place) + ":", 24, true, Box::Painted, 330},
        {"club", ru(tp::club::PlayedGames) + ":", 24, true, Box::Painted, 330},
        {"club", ru(tp::club::MyBestScore) + " (4x4):", 24, true, Box::Painted, 330},
        {"club", ru(tp::club::MyBestScore) + " (8x8):", 24, true, Box::Painted, 330},
        // The top ten tab: the title and the column headers between their lines.
        {"club", ru(tp::club::Top10Title), 36, true, Box::Painted, 682},
        {"club", ru(tp::club::Nick), 20, true, Box::Painted, 200},
        {"club", ru(tp::club::Sex), 20, true, Box::Painted, 50},
        {"club", ru(tp::club::City), 20, true, Box::Painted, 200},
        {"club", ru(tp::club::Rating), 20, true, Box::Painted, 142},
        // The Zors tab, the about tab and the chairman tab.
        {"club", ru(tp::club::Transfer), 30, true, Box::Painted, 210},
        {"club", ru(tp::club::AddZors), 13, false, Box::Button, 200},
        {"club", ru(tp::club::TransferZors), 13, false, Box::Button, 180},
        {"club", ru(tp::club::Refresh), 16, false, Box::Button, 240},
        {"club", ru(tp::club::ChairmanTitle) + " \"" + ru(tp::Moxaline) + "\"", 24, true, Box::Painted, 700},
        // The result window: labels left of the score scroll at x 215, the scroll, the
        // buttons and the sex list.
        {"result", ru(tp::Country), 24, false, Box::Painted, 210},
        {"result", ru(tp::Town), 24, false, Box::Painted, 210},
        {"result", ru(tp::Sex), 24, false, Box::Painted, 210},
        {"result", ru(tp::YourScore), 24, false, Box::Painted, 250},
        {"result", ru(tp::YourPlace), 24, false, Box::Painted, 250},
        {"result", ru(tp::Send), 22, true, Box::Button, 230},
        {"result", ru(tp::Close), 22, true, Box::Button, 230},
        {"result", ru(tp::Male), 18, true, Box::List, 170},
        {"result", ru(tp::Female), 18, true, Box::List, 170},
        // The tables window: the count line under the table.
        {"tables", ru(tp::AllGames) + " 1000000", 16, true, Box::Painted, 740},
    };
    // The continent lists of the club window and the result window.
    QComboBox continents;
    fillContinents(continents, 1);
    for (int i = 0; i < continents.count(); ++i) {
        cases.push_back({"club", continents.itemText(i), 20, true, Box::List, 170});
        cases.push_back({"result", continents.itemText(i), 18, true, Box::List, 170});
    }
    return cases;
}

TEST(RussianTextsFit, EveryTextFitsItsBoxInTheGameFace)
{
    const auto cases = russianTexts();
    ASSERT_GT(cases.size(), 40u);
    for (const FitCase& c : cases) {
        const int width = QFontMetrics(gameFace(c.fontHeight, c.bold)).horizontalAdvance(c.text);
        EXPECT_LE(width, room(c)) << c.window << ": \"" << c.text.toStdString() << "\" at " << c.fontHeight
                                  << " pixels" << (c.bold ? ", bold" : "");
    }
}

// The result window's word-wrapped line in place of Send, for a game dealt offline.
TEST(RussianTextsFit, TheOfflineResultNoticeFitsInPlaceOfTheButtons)
{
    const QRect box(0, 0, 230, 44);
    const QRect needed = QFontMetrics(gameFace(16, false))
                             .boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, ru(tp::ResultCannotBeSent));
    EXPECT_LE(needed.width(), box.width());
    EXPECT_LE(needed.height(), box.height());
}

} // namespace

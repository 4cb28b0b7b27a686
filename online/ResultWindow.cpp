/*
 * A dialog that shows the player's score after a game and lets them send it, with their nick,
 * town, country and sex, to the tournament service. Edits are filtered key by key and rechecked
 * after each change, and a lamp beside each edit shows its check. Send is enabled only while both
 * checks reach 2 and no send is under way or done. Choices are written straight into the shared
 * TournamentIdentity. Send runs WriteResult on a worker; the answer goes to the keeper's callback
 * and, if the window still exists, back here to show the place or a notice.
 */
#include "online/ResultWindow.h"

#include "common/MediaHelpers.h"
#include "common/NoticeWindow.h"
#include "common/PillButton.h"
#include "countries/Continents.h"
#include "countries/CountryCode.h"
#include "countries/CountryComboBox.h"
#include "countries/CountryLists.h"
#include "wire/CheckText.h"
#include "wire/Cp1251.h"
#include "online/OnlinePictures.h"
#include "online/OnlineTexts.h"
#include "online/TournamentCalls.h"
#include "platform/Fonts.h"
#include "platform/ImageBox.h"
#include "platform/TextCodec.h"

#include <QPointer>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using namespace MoxOnline;

namespace {

const QColor EditBackground(210, 240, 240);

} // namespace

ResultWindow::ResultWindow(ServiceLine service, const QString& address, int boardSize, int score,
                           TournamentIdentity& identity, const FlagImageLists& flagLists, const QImage* background,
                           QWidget* parent)
    : GameDialog(parent, background), service_(std::move(service)), address_(address), boardSize_(boardSize), score_(score),
      identity_(identity), flagLists_(flagLists)
{
    setFixedSize(475, 360);
    setWindowTitle(QString::fromLatin1(tl::DaradAruVad));
    setEscapeCloses(false);
    placeControls();
    // textEdited fires only for the player's typing, not for the setText calls in onShow and
    // recheck, so filling the edits does not trigger a recheck.
    connect(nickEdit, &QLineEdit::textEdited, this, &ResultWindow::onNickEdited);
    connect(townEdit, &QLineEdit::textEdited, this, &ResultWindow::onTownEdited);
    connect(continentList, &QComboBox::activated, this, &ResultWindow::onContinentChosen);
    connect(countryList, &QComboBox::activated, this, &ResultWindow::onCountryChosen);
    connect(sexList, &QComboBox::activated, this, &ResultWindow::onSexChosen);
    connect(sendButton, &QPushButton::clicked, this, &ResultWindow::onSendClick);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
}

void ResultWindow::placeControls()
{
    // Every control is placed at a fixed pixel position inside the fixed 475 x 360 window.
    auto image = [this](int left, int top, int width, int height) {
        auto* box = new ImageBox(this);
        box->setGeometry(left, top, width, height);
        return box;
    };
    auto label = [this](int left, int top, const QString& text) {
        auto* l = new QLabel(text, this);
        l->move(left, top);
        return l;
    };
    captionPicture = image(60, 5, 410, 48);
    earthPicture = image(5, 5, 48, 48);
    redBar = new QWidget(this);
    redBar->setGeometry(5, 55, 465, 6);
    redBar->setAutoFillBackground(true);
    QPalette red = redBar->palette();
    red.setColor(QPalette::Window, Qt::red);
    redBar->setPalette(red);

    nickLabel = label(5, 65, QString::fromLatin1(tl::NickLabel));
    nickEdit = new QLineEdit(this);
    nickEdit->setGeometry(5, 90, 170, 21);
    nickEdit->setMaxLength(NickMaxLength);
    nickLamp = image(180, 90, 24, 24);

    countryLabel = label(5, 125, QString());
    continentList = new QComboBox(this);
    continentList->setGeometry(5, 150, 170, 22);
    countryList = new CountryComboBox(this);
    countryList->setGeometry(5, 175, 170, 22);

    townLabel = label(5, 205, QString());
    townEdit = new QLineEdit(this);
    townEdit->setGeometry(5, 230, 170, 21);
    townEdit->setMaxLength(TownEditMaxLength);
    townLamp = image(180, 230, 24, 24);

    sexLabel = label(5, 265, QString());
    sexList = new QComboBox(this);
    sexList->setGeometry(5, 290, 170, 22);

    scorePicture = image(215, 100, 250, 194);
    sendButton = new PillButton(this);
    sendButton->setGeometry(5, 325, 230, 30);
    closeButton = new PillButton(this);
    closeButton->setGeometry(240, 325, 230, 30);
    // The notice label lies over the Send button's place; setPlayedGame shows one or the other.
    cannotSendLabel = new QLabel(this);
    cannotSendLabel->setGeometry(5, 318, 230, 44);
    cannotSendLabel->setWordWrap(true);
    cannotSendLabel->setAlignment(Qt::AlignCenter);
    cannotSendLabel->hide();

    // Key presses in the two edits pass through eventFilter first.
    nickEdit->installEventFilter(this);
    townEdit->installEventFilter(this);
}

void ResultWindow::styleControls()
{
    setFont(makeQFont(gameFont(16)));
    for (PillButton* button : {sendButton, closeButton}) {
        applyOkButtonLook(button, 22);
        button->setHeightClass(Z30);
    }
    sendButton->setGreyWhenDisabled(true); // a sent result cannot be sent again: it shows
    // Yellow on the dark background, as the labels of the club and statistics windows.
    QPalette yellowText = cannotSendLabel->palette();
    yellowText.setColor(QPalette::WindowText, Qt::yellow);
    cannotSendLabel->setPalette(yellowText);
    for (QLabel* l : {nickLabel, countryLabel, townLabel, sexLabel}) {
        l->setFont(makeQFont(gameFont(24)));
        QPalette yellow = l->palette();
        yellow.setColor(QPalette::WindowText, Qt::yellow);
        l->setPalette(yellow);
        l->adjustSize();
    }
    for (QWidget* field : std::initializer_list<QWidget*>{nickEdit, townEdit, continentList, countryList, sexList}) {
        field->setFont(makeQFont(gameFont(18, true)));
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, EditBackground);
        palette.setColor(QPalette::Button, EditBackground);
        palette.setColor(QPalette::Text, Qt::red);
        palette.setColor(QPalette::ButtonText, Qt::red);
        field->setPalette(palette);
    }
    // The fonts above change the labels' sizes: the texts are set after them.
}

void ResultWindow::onShow()
{
    styleControls();

    Canvas& caption = captionPicture->canvas();
    if (background())
        paintBackgroundBehind(*captionPicture, *background());
    caption.font = gameFont(40, true);
    caption.brush.style = BrushStyle::Clear;
    Media::TextOutShadowed(QString::fromLatin1(tl::DARADARUVAD), 0, captionPicture->width(), 1, caption, clr::Red, 'c');
    captionPicture->update();
    paintOverBackground(earthPicture, onlinePicture(QStringLiteral("Earth48")));

    countryLabel->setText(Tx(tp::Country));
    townLabel->setText(Tx(tp::Town));
    sexLabel->setText(Tx(tp::Sex));
    // This needs the texts just set, because each label is resized to its text before it is moved.
    standLabelsOnTheirFields();
    sendButton->setText(Tx(tp::Send));
    cannotSendLabel->setText(Tx(tp::ResultCannotBeSent));
    closeButton->setText(Tx(tp::Close));
    fillContinents(*continentList, Texts::languageIndex);
    sexList->clear();
    sexList->addItems({Tx(tp::Male), Tx(tp::Female)});
    DrawResultScroll();

    nickEdit->setText(identity_.nick);
    townEdit->setText(identity_.city);
    // These check the stored values, not anything typed yet; a kind below 2 (the red lamp) keeps
    // Send disabled.
    const int nickCheck = checkTypedText(identity_.nick, CheckNick);
    const int townCheck = checkTypedText(identity_.city, CheckTown);
    DrawLamp(1, nickCheck);
    DrawLamp(2, townCheck);

    // Any sex other than "M" selects the second entry, Female.
    sexList->setCurrentIndex(identity_.sex == QLatin1String("M") ? 0 : 1);
    FillCountries(toAnsi(identity_.country), *continentList, *countryList, flagLists_, flagBitmaps_);
    // This also covers a window shown again after a send: resultSent_ and sending_ keep Send off.
    sendButton->setEnabled(nickCheck >= 2 && townCheck >= 2 && !resultSent_ && !sending_);
}

void ResultWindow::standLabelsOnTheirFields()
{
    const std::pair<QLabel*, QWidget*> labelled[] = {
        {nickLabel, nickEdit}, {countryLabel, continentList}, {townLabel, townEdit}, {sexLabel, sexList}};
    for (auto [label, field] : labelled) {
        label->adjustSize();
        // Each label's bottom edge is set on its field's top edge; the country label stands on the
        // continent list.
        label->move(label->x(), field->y() - label->height());
    }
}

void ResultWindow::DrawResultScroll()
{
    Canvas& canvas = scorePicture->canvas();
    if (background())
        paintBackgroundBehind(*scorePicture, *background());
    canvas.stretchDraw(Rect{0, 0, 250, 194}, onlinePicture(QStringLiteral("Svitok1")));
    canvas.brush.style = BrushStyle::Clear;
    canvas.font = gameFont(24);
    const int width = scorePicture->width();
    canvas.font.color = clr::Navy;
    Media::TextOutCentered(Tx(tp::YourScore), 0, width, 35, canvas);
    canvas.font.color = clr::Blue;
    Media::TextOutCentered(QString::number(score_), 0, width, 65, canvas);
    // -1 means no place has come back yet, so only the score is drawn; takeWriteAnswer fills
    // place_ and redraws.
    if (place_ != -1) {
        canvas.font.color = clr::Navy;
        Media::TextOutCentered(Tx(tp::YourPlace), 0, width, 100, canvas);
        canvas.font.color = clr::Blue;
        Media::TextOutCentered(QString::number(place_), 0, width, 130, canvas);
    }
    scorePicture->update();
}

void ResultWindow::DrawLamp(int which, int kind)
{
    // which 1 is the nick lamp; any other value is the town lamp.
    paintOverBackground(which == 1 ? nickLamp : townLamp, onlinePicture(lampPictureName(kind)));
}

bool ResultWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows the key press, so a character acceptsTypedText refuses never reaches
    // the edit; other events go on to GameDialog.
    if ((watched == nickEdit || watched == townEdit) && event->type() == QEvent::KeyPress
        && !acceptsTypedText(static_cast<QKeyEvent*>(event)->text()))
        return true; // the character is dropped
    return GameDialog::eventFilter(watched, event);
}

void ResultWindow::recheck(int which)
{
    // A pasted line break or other control character never stays in an edit.
    for (QLineEdit* edit : {nickEdit, townEdit}) {
        // setText here does not emit textEdited, so the cleaning cannot recurse into recheck.
        const QString clean = withoutControlCharacters(edit->text());
        if (clean != edit->text())
            edit->setText(clean);
    }
    const int nickCheck = checkTypedText(nickEdit->text(), CheckNick);
    const int townCheck = checkTypedText(townEdit->text(), CheckTown);
    // Only the lamp of the edit that changed is redrawn, but Send depends on both checks.
    DrawLamp(which, which == 1 ? nickCheck : townCheck);
    const bool valid = nickCheck >= 2 && townCheck >= 2;
    // The identity takes the edited text only while both fields pass, cut to the edit's length
    // limit; a failing text leaves the last passing value in place.
    if (valid) {
        if (which == 1)
            identity_.nick = nickEdit->text().left(NickMaxLength);
        else
            identity_.city = townEdit->text().left(TownEditMaxLength);
    }
    sendButton->setEnabled(valid && !resultSent_ && !sending_);
}

void ResultWindow::onNickEdited()
{
    recheck(1);
}

void ResultWindow::onTownEdited()
{
    recheck(2);
}

void ResultWindow::onContinentChosen(int position)
{
    // The stored country code is rebuilt for the chosen continent, then the country list is
    // refilled from the new code.
    identity_.country = fromAnsi(codeWithContinent(toAnsi(identity_.country), position));
    FillCountries(toAnsi(identity_.country), *continentList, *countryList, flagLists_, flagBitmaps_);
}

void ResultWindow::onCountryChosen(int index)
{
    // Only the identity changes; the list already shows the choice.
    identity_.country = fromAnsi(codeWithCountry(toAnsi(identity_.country), index));
}

void ResultWindow::onSexChosen(int index)
{
    identity_.sex = index == 0 ? QStringLiteral("M") : QStringLiteral("W");
}

void ResultWindow::onSendClick()
{
    const ResultEntry entry{toAnsi(identity_.nick), toAnsi(identity_.city), toAnsi(identity_.country), score_,
                            toAnsi(identity_.sex), boardSize_, ticket_, moves_};
    // sending_ is set before the call so that a recheck during the request keeps Send disabled.
    sending_ = true;
    sendButton->setEnabled(false);
    // The address and entry are copied into the worker lambda, which runs off the window's thread.
    // The done callback goes to keeper_, not to this window: placed_ is copied and runs even if
    // the window has closed, while the QPointer lets takeWriteAnswer run only if the window still
    // exists.
    service_.call<std::optional<int>>(
        keeper_, [address = address_, entry](RequestFrame& frame) { return WriteResult(frame, address, entry); },
        [window = QPointer<ResultWindow>(this), placed = placed_](std::optional<int> place) {
            if (placed)
                placed(place);
            if (window)
                window->takeWriteAnswer(place);
        });
}

void ResultWindow::keepPlaceWith(QObject* keeper, std::function<void(std::optional<int> place)> placed)
{
    // keeper_ is the receiver of the send's answer, so it decides whether placed and
    // takeWriteAnswer run at all.
    keeper_ = keeper;
    placed_ = std::move(placed);
}

void ResultWindow::setPlayedGame(const std::string& ticket, const std::string& moves)
{
    ticket_ = ticket;
    moves_ = moves;
    // An empty ticket means the game was dealt offline: Send is hidden and the notice is shown in
    // its place.
    sendButton->setVisible(!ticket.empty());
    cannotSendLabel->setVisible(ticket.empty());
}

void ResultWindow::takeWriteAnswer(std::optional<int> place)
{
    // sending_ is cleared first so that recheck can enable Send again after a failure.
    sending_ = false;
    if (!place) {
        recheck(1);
        ShowNotice(Tx(tp::CannotWriteResult));
        return;
    }
    // A place ends the window's sending: Send stays off for good and the scroll is redrawn with
    // the place.
    place_ = *place;
    sendButton->setEnabled(false);
    DrawResultScroll();
    resultSent_ = true;
}

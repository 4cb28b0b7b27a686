#pragma once
// The result window, opened after every won game: it shows the score, lets the player check
// the nick, country, town and sex under which the result is listed, sends the result to the
// Darad Aru Vad table of the board size once, and shows the place it took. Modal, made anew
// for each won game; Escape does not close it.
#include "common/GameDialog.h"
#include "countries/FlagBitmaps.h"
#include "online/RequestFrame.h"
#include "online/TournamentIdentity.h"

#include <functional>
#include <optional>

class CountryComboBox;
class FlagImageLists;
class ImageBox;
class PillButton;
class QComboBox;
class QLabel;
class QLineEdit;

class ResultWindow : public GameDialog {
    Q_OBJECT
public:
    // identity is edited in place (a valid nick or town, the country and sex as chosen);
    // identity, flagLists and background must outlive the window. Send posts the result off the
    // window's thread; the window stays responsive, and closing it drops an answer still due.
    ResultWindow(MoxOnline::ServiceLine service, const QString& address, int boardSize, int score,
                 MoxOnline::TournamentIdentity& identity, const FlagImageLists& flagLists,
                 const QImage* background, QWidget* parent = nullptr);

    // The place the sent result took, or -1 while none was sent.
    int place() const { return place_; }
    bool resultSent() const { return resultSent_; }
    // A Send is waiting for its answer.
    bool sending() const { return sending_; }
    // Send's answer outlives the window: keeper receives it through placed (the place, or none
    // when the result was not taken) whether the window is still open or not; an open window
    // shows it too.
    void keepPlaceWith(QObject* keeper, std::function<void(std::optional<int> place)> placed);

    ImageBox* captionPicture = nullptr;
    ImageBox* earthPicture = nullptr;
    QWidget* redBar = nullptr;
    QLabel* nickLabel = nullptr;
    QLineEdit* nickEdit = nullptr;
    ImageBox* nickLamp = nullptr;
    QLabel* countryLabel = nullptr;
    QComboBox* continentList = nullptr;
    CountryComboBox* countryList = nullptr;
    QLabel* townLabel = nullptr;
    QLineEdit* townEdit = nullptr;
    ImageBox* townLamp = nullptr;
    QLabel* sexLabel = nullptr;
    QComboBox* sexList = nullptr;
    ImageBox* scorePicture = nullptr;
    PillButton* sendButton = nullptr;
    PillButton* closeButton = nullptr;

    void onShow() override;
    // The scroll with the score and, once sent, the place.
    void DrawResultScroll();
    // The lamp of the nick (which 1) or of the town (which 2) for a CheckText result.
    void DrawLamp(int which, int kind);
    void onNickEdited();
    void onTownEdited();
    void onContinentChosen(int position);
    void onCountryChosen(int index);
    void onSexChosen(int index);
    void onSendClick();
    // The game behind the result: its ticket and move list, sent with it. Without a ticket (a
    // game dealt offline) the window says that the result cannot be sent, in place of Send.
    void setPlayedGame(const std::string& ticket, const std::string& moves);
    QLabel* cannotSendLabel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sets each label's height to its line and stands it on the field it names, so that its
    // whole line (the Cyrillic face sits lower than the Latin one) lies above the field.
    void standLabelsOnTheirFields();
    void placeControls();
    void styleControls();
    // Checks nick and town, redraws the lamp of the one edited and enables Send.
    void recheck(int which);
    void takeWriteAnswer(std::optional<int> place);

    MoxOnline::ServiceLine service_;
    QObject* keeper_ = this;
    std::function<void(std::optional<int>)> placed_;
    bool sending_ = false;
    QString address_;
    int boardSize_;
    int score_;
    MoxOnline::TournamentIdentity& identity_;
    const FlagImageLists& flagLists_;
    FlagBitmaps flagBitmaps_;
    int place_ = -1;
    bool resultSent_ = false;
    std::string ticket_;
    std::string moves_;
};

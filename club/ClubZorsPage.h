#pragma once
// The club window's currency page: the balance, the refill page and the transfer of Zors to
// another member, which is one transaction of the service (ClubTransfer.h: recorded before it
// is sent, a repeat of one whose outcome is unknown goes under the same id, so it moves the
// Zors at most once). The page paints from the session; Send waits until the balance is read
// back after a transfer whose answer the window did not wait for.
#include <QWidget>

class AnimatedGif;
class ClubConversation;
class ImageBox;
class PillButton;
class QLineEdit;
class QSpinBox;
class ClubSession;

class ClubZorsPage : public QWidget {
    Q_OBJECT
public:
    // session and conversation belong to the club window and outlive the page.
    ClubZorsPage(ClubSession& session, ClubConversation& conversation, QWidget* parent = nullptr);

    // The page's picture (702 x 452): the plate with the balance and the transfer panel.
    ImageBox* picture = nullptr;
    QSpinBox* transferAmountSpin = nullptr;
    QLineEdit* transferNickEdit = nullptr;
    PillButton* transferButton = nullptr;
    PillButton* refreshButton = nullptr;

    // The page comes into view: the globe on the desk turns, and the page is painted.
    void comeIntoView();
    // The balance and the transfer panel from the session.
    void paint();
    // Enables what the account, its balance, the transfer's fields and a wait allow.
    void applyEnabling();

    void onTransferNickEdited(const QString& text);
    void onTransferClick();

private:
    void placeControls();
    void onRefreshClick();
    void onAddZorsClick();
    void onTransferAmountChanged(int value);

    ClubSession& session_;
    ClubConversation& conversation_;
    PillButton* addZorsButton_ = nullptr;
    AnimatedGif* deskGlobe_ = nullptr;
};

#pragma once
// The winner's name dialog: asked for when a won game's score reaches the champion table. It
// proposes the name entered last time and cannot be closed from its frame, only by Enter or "Ok";
// closing keeps the name as the winner's name and as the next proposal. The name stays on one
// line (line breaks and control characters are dropped as they arrive), and an empty name
// keeps the proposed one.
#include "common/GameDialog.h"

class ImageBox;
class QLineEdit;
class PillButton;

class WinnerNameDialog : public GameDialog {
    Q_OBJECT
public:
    // background: painted at (0, 0); it must outlive the window.
    explicit WinnerNameDialog(const QImage* background = nullptr, QWidget* parent = nullptr);

    // The name entered when the dialog last closed, and whether it has closed since ask().
    // Asking is: ask(the name entered last time), exec(), then nameEntered() and winnerName().
    void ask(const QString& lastName)
    {
        lastName_ = lastName;
        nameEntered_ = false;
    }
    bool nameEntered() const { return nameEntered_; }
    const QString& winnerName() const { return winnerName_; }

    ImageBox* trophyPicture = nullptr;
    QLineEdit* nameEdit = nullptr;
    PillButton* okButton = nullptr;

    void onShow() override;
    void onClose();
    void onNameEntered();
    void onOkClick();
    void keepNameOnOneLine(const QString& text);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void placeControls();
    // Closing is allowed only from Enter and "Ok".
    bool closing_ = false;
    bool nameEntered_ = false;
    QString winnerName_;
    QString lastName_;      // proposed when the dialog opens
    QString proposedName_;  // the name shown when the dialog opened
};

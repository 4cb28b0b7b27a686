#pragma once
// The winner's name dialog TFormName: asked for when a won game's score reaches the champion
// table. It proposes the last name entered and cannot be closed from its frame, only by Enter
// or "Ok"; closing stores the name as the winner's name and the next proposal.
#include "common/GameDialog.h"

class ImageBox;
class QLineEdit;
class TZorSuperButton;

class TFormName : public TGameDialog {
    Q_OBJECT
public:
    explicit TFormName(QWidget* parent = nullptr);

    ImageBox* Image1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    TZorSuperButton* Button1 = nullptr;

    void FormShow() override;
    void FormClose();
    void Edit1Enter();
    void Button1Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void PlaceControls();
    // Closing is allowed only from Enter and "Ok".
    bool closing_ = false;
};

// The one winner's name dialog, created at start.
inline TFormName* FormName = nullptr;

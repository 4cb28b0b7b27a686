#pragma once
// The options dialog TFormOpt: the board size and the interface language, both in effect the
// moment they are picked (no cancel). The main window deals a new game afterwards when the
// size changed; the choices are saved with the other settings when the program closes.
#include "common/GameDialog.h"

class ImageBox;
class QComboBox;
class QLabel;
class TZorSuperButton;

class TFormOpt : public TGameDialog {
    Q_OBJECT
public:
    explicit TFormOpt(QWidget* parent = nullptr);

    ImageBox* Image1 = nullptr;     // the flag of the interface language
    QLabel* Label1 = nullptr;       // "Field:"
    QComboBox* ComboBox1 = nullptr; // 4x4 .. 8x8
    QLabel* Label2 = nullptr;       // "Language:"
    QComboBox* ComboBox2 = nullptr; // English, Russian
    TZorSuperButton* Button1 = nullptr;

    void FormShow() override;
    void ComboBox1Change(int index);
    void ComboBox2Change(int index);
    void Button1Click();

    // The language's share of the dialog, re-applied by ApplyLanguage: the flag over the
    // background, and the caption, labels and language list in the current language.
    void PaintFlag(bool english);
    void ApplyLanguageTexts();

private:
    void PlaceControls();
};

// The one options dialog, created at start.
inline TFormOpt* FormOpt = nullptr;

#pragma once
// The options dialog: the board size and the interface language, both in effect the
// moment they are picked (no cancel). The main window deals a new game afterwards when the
// size changed; the choices are saved with the other settings when the program closes.
#include "common/GameDialog.h"

struct GameState;
class ImageBox;
class QComboBox;
class QLabel;
class PillButton;

class OptionsDialog : public GameDialog {
    Q_OBJECT
public:
    // game: whose board size the dialog shows and changes. background: painted at (0, 0); it
    // must outlive the window.
    explicit OptionsDialog(GameState& game, const QImage* background = nullptr, QWidget* parent = nullptr);

    ImageBox* languageFlag = nullptr;     // the flag of the interface language
    QLabel* boardSizeLabel = nullptr;       // "Field:"
    QComboBox* boardSizeList = nullptr; // 4x4 .. 8x8
    QLabel* languageLabel = nullptr;       // "Language:"
    QComboBox* languageList = nullptr; // English, Russian
    PillButton* okButton = nullptr;

    void onShow() override;
    void onBoardSizeChange(int index);
    void onLanguageChange(int index);
    void onOkClick();

    // The language's share of the dialog, re-applied by the main window when the language
    // changes: the flag over the background, and the caption, labels and language list.
    void paintFlag(bool english);
    void applyLanguageTexts();

signals:
    // The player picked the other language; it is in effect already (Texts::languageIndex).
    void languageChanged();

private:
    void placeControls();

    GameState& game_;
};

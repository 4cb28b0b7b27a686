#pragma once
// The champions and rules window: a parchment page with either the champion table of the
// current board size or the rules of the game, painted anew in the interface language each
// time the window is shown.
#include "platform/ExeFolder.h"

#include "common/GameDialog.h"
#include <QStringList>

struct GameState;
class ImageBox;
class QFrame;
class PillButton;

class ChampionsWindow : public GameDialog {
    Q_OBJECT
public:
    // game: whose board size chooses the table; background: painted at (0, 0). Both must
    // outlive the window.
    explicit ChampionsWindow(const GameState& game, const QImage* background = nullptr, QWidget* parent = nullptr);

    // What the window shows the next time it opens.
    enum class Mode { Champions, Rules };
    Mode mode = Mode::Champions;

    QFrame* pageFrame = nullptr;
    ImageBox* page = nullptr;
    PillButton* okButton = nullptr;

    // The folder the champion tables are read from: the program's.
    QString championFolder = exeFolderPath();

    void onShow() override;
    void onOkClick();
    // The pages, painted on page over the background and the scroll.
    void paintRules();
    void paintChampions(const QStringList& lines);

private:
    void placeControls();

    const GameState& game_;
};

#pragma once
// The champions and rules window TFormCh: a parchment page with either the champion table of
// the current board size (mode "champ") or the rules of the game (mode "helps"), painted
// anew in the interface language each time the window is shown.
#include "platform/ExeFolder.h"

#include "common/GameDialog.h"
#include <QStringList>

class ImageBox;
class QFrame;
class TZorSuperButton;

class TFormCh : public TGameDialog {
    Q_OBJECT
public:
    explicit TFormCh(QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    ImageBox* Image2 = nullptr;
    TZorSuperButton* Button1 = nullptr;

    // The folder the champion tables are read from: the program's.
    QString ChampionFolder = ExeFolderPath();

    void FormShow() override;
    void Button1Click();
    // The pages, painted on Image2 over the background and the scroll.
    void PaintRules();
    void PaintChampions(const QStringList& lines);

private:
    void PlaceControls();
};

// The one champions and rules window, created at start.
inline TFormCh* FormCh = nullptr;

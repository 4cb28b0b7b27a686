#pragma once
// The Darad Aru Vad tables window: the ten best online results of the current board size,
// for the Windows game or the Android edition (none for 8 x 8), with flags, faces and the
// number of games behind the table, or "No Connect". Every opening and every switch of the
// table reads the service afresh. Modal, made anew for each opening.
#include "common/GameDialog.h"
#include "online/TournamentCalls.h"

class FlagImageLists;
class ImageBox;
class PillButton;

class TournamentTablesWindow : public GameDialog {
    Q_OBJECT
public:
    // Where the platform icons lie on the table picture (48 x 48 each).
    static constexpr QPoint WindowsIconAt{142, 400};
    static constexpr QPoint AndroidIconAt{550, 400};

    // frame, flagLists and background must outlive the window; address is the tournament's;
    // platform the table chosen when the window was last open (forced to Windows for 8 x 8).
    TournamentTablesWindow(MoxOnline::RequestFrame& frame, const QString& address, int boardSize,
                           MoxOnline::TablePlatform platform, const FlagImageLists& flagLists,
                           const QImage* background, QWidget* parent = nullptr);

    // The table shown; the game keeps it for the next opening.
    MoxOnline::TablePlatform platform() const { return platform_; }

    ImageBox* tablePicture = nullptr;
    PillButton* okButton = nullptr;

    void onShow() override;
    // Paints the table picture: scroll, icons with the chosen one framed, title, the rows or
    // "No Connect", and the number of games (both reads are made here).
    void DrawTopTen();
    void onTablePictureMouseDown(Qt::MouseButton button, int x, int y);
    void onTablePictureMouseMove(int x, int y);

private:
    void placeControls();
    void drawRows(const MoxOnline::TopTen& rows);
    // The platform a click at (x, y) would switch to, or nothing.
    std::optional<MoxOnline::TablePlatform> switchAt(int x, int y) const;

    MoxOnline::RequestFrame& frame_;
    QString address_;
    int boardSize_;
    MoxOnline::TablePlatform platform_;
    const FlagImageLists& flagLists_;
};

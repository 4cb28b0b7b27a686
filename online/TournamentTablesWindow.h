#pragma once
// The Darad Aru Vad tables window: the ten best online results of the current board size,
// for the Windows game or the Android edition (none for 8 x 8), with flags, faces and the
// number of games behind the table, or "No Connect". Every opening and every switch of the
// table reads the service afresh, off the window's thread: the window is up at once and draws
// the rows when they arrive. Modal, made anew for each opening.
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

    // flagLists and background must outlive the window; address is the tournament's;
    // platform the table chosen when the window was last open (forced to Windows for 8 x 8).
    TournamentTablesWindow(MoxOnline::ServiceLine service, const QString& address, int boardSize,
                           MoxOnline::TablePlatform platform, const FlagImageLists& flagLists,
                           const QImage* background, QWidget* parent = nullptr);

    // The table shown; the game keeps it for the next opening.
    MoxOnline::TablePlatform platform() const { return platform_; }

    ImageBox* tablePicture = nullptr;
    PillButton* okButton = nullptr;

    void onShow() override;
    // Reads the chosen table and its number of games; the picture shows them when they arrive.
    void refresh();
    // Paints the table picture: scroll, icons with the chosen one framed, title, the rows read
    // (the waiting sign while the read is under way, "No Connect" when it failed), the number of games.
    void DrawTopTen();
    void onTablePictureMouseDown(Qt::MouseButton button, int x, int y);
    void onTablePictureMouseMove(int x, int y);

private:
    void placeControls();
    void drawRows(const MoxOnline::TopTen& rows);
    // The platform a click at (x, y) would switch to, or nothing.
    std::optional<MoxOnline::TablePlatform> switchAt(int x, int y) const;

    // What the last read brought.
    struct TableReading {
        bool rowsRead = false;
        MoxOnline::TopTen rows;
        std::optional<int> count;
    };
    void takeReading(const TableReading& reading);

    MoxOnline::ServiceLine service_;
    QString address_;
    std::optional<TableReading> reading_; // nothing while a read is under way
    int readsStarted_ = 0;                // an answer of an earlier read than the last is dropped
    int boardSize_;
    MoxOnline::TablePlatform platform_;
    const FlagImageLists& flagLists_;
};

#pragma once
// GameDialog: what the game's own dialogs share. onShow runs each time the window is shown,
// the game's background picture (when the dialog has one) is painted at (0, 0) on every paint,
// and Escape closes the window unless the dialog turns that off.
#include <QDialog>

class ImageBox;
class QImage;
class PillButton;

class GameDialog : public QDialog {
    Q_OBJECT
public:
    // A fixed single border with only the system menu: the frame of most of the game's dialogs.
    static Qt::WindowFlags systemMenuFrame();

    // background: painted at (0, 0) on every paint when not null; it must outlive the window.
    GameDialog(QWidget* parent, const QImage* background, Qt::WindowFlags flags = systemMenuFrame());

    // Sets the window's texts, fonts and pictures for the moment it is shown.
    virtual void onShow() = 0;
    // Paints the background picture at (0, 0).
    void onPaint();
    // Paints on box the part of the background picture that lies under it, then picture at
    // (0, 0) with its transparency, so the picture seems to stand on the window.
    void paintOverBackground(ImageBox* box, const QImage& picture);
    // The dialogs' "Ok": the game's button look, its caption bold at fontHeight pixels.
    static void applyOkButtonLook(PillButton* button, int fontHeight);

protected:
    // The picture painted at (0, 0), or null.
    const QImage* background() const { return background_; }
    // Escape closes the window (the default) or is swallowed.
    void setEscapeCloses(bool closes) { escapeCloses_ = closes; }

    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    const QImage* background_;
    bool escapeCloses_ = true;
};

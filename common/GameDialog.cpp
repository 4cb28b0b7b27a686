/*
 * Shared base of the game's dialogs: paints an optional background image, runs the subclass's
 * onShow before each showing and routes Escape through close().
 */
#include "common/GameDialog.h"

#include "common/PillButton.h"
#include "platform/ImageBox.h"

#include <QKeyEvent>
#include <QPainter>

Qt::WindowFlags GameDialog::systemMenuFrame()
{
    return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
}

GameDialog::GameDialog(QWidget* parent, const QImage* background, Qt::WindowFlags flags)
    : QDialog(parent, flags), background_(background)
{
}

void GameDialog::onPaint()
{
    if (background_)
        QPainter(this).drawImage(0, 0, *background_);
}

void GameDialog::paintOverBackground(ImageBox* box, const QImage& picture)
{
    // The background part first, then the picture on top; a null picture leaves just the
    // background.
    if (background_)
        paintBackgroundBehind(*box, *background_);
    if (!picture.isNull())
        box->canvas().draw(0, 0, picture);
    box->update();
}

void GameDialog::applyOkButtonLook(PillButton* button, int fontHeight)
{
    applyGameButtonLook(button, fontHeight);
    Font font = button->captionFont();
    font.bold = true;
    button->setCaptionFont(font);
}

void GameDialog::showEvent(QShowEvent* e)
{
    // Runs before QDialog's handler, so texts and pictures are in place for the first paint.
    onShow();
    QDialog::showEvent(e);
}

void GameDialog::paintEvent(QPaintEvent* e)
{
    // Without a background, the default dialog painting is used.
    if (background_)
        onPaint();
    else
        QDialog::paintEvent(e);
}

void GameDialog::keyPressEvent(QKeyEvent* e)
{
    // Escape never reaches QDialog, whose reject() would skip the window's own close handling.
    if (e->key() == Qt::Key_Escape) {
        // Swallowed when setEscapeCloses(false) has been called.
        if (escapeCloses_)
            close();
        return;
    }
    QDialog::keyPressEvent(e);
}

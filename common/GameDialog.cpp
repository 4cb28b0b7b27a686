#include "common/GameDialog.h"

#include "common/ZorSuperButton.h"
#include "platform/ImageBox.h"

#include <QKeyEvent>
#include <QPainter>

Qt::WindowFlags TGameDialog::SystemMenuFrame()
{
    return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
}

TGameDialog::TGameDialog(QWidget* parent, const QImage* background, Qt::WindowFlags flags)
    : QDialog(parent, flags), background_(background)
{
}

void TGameDialog::FormPaint()
{
    if (background_)
        QPainter(this).drawImage(0, 0, *background_);
}

void TGameDialog::PaintOverBackground(ImageBox* box, const QImage& picture)
{
    Canvas& canvas = box->GetCanvas();
    if (background_) {
        const QPoint at = box->mapTo(this, QPoint(0, 0));
        canvas.Draw(-at.x(), -at.y(), *background_);
    }
    if (!picture.isNull())
        canvas.Draw(0, 0, picture);
    box->update();
}

void TGameDialog::ApplyOkButtonLook(TZorSuperButton* button, int fontHeight)
{
    ApplyGameButtonLook(button, fontHeight);
    TFont font = button->Font();
    font.Bold = true;
    button->SetFont(font);
}

void TGameDialog::showEvent(QShowEvent* e)
{
    FormShow();
    QDialog::showEvent(e);
}

void TGameDialog::paintEvent(QPaintEvent* e)
{
    if (background_)
        FormPaint();
    else
        QDialog::paintEvent(e);
}

void TGameDialog::keyPressEvent(QKeyEvent* e)
{
    // Escape never reaches QDialog, whose reject() would skip the window's own close handling.
    if (e->key() == Qt::Key_Escape) {
        if (escapeCloses_)
            close();
        return;
    }
    QDialog::keyPressEvent(e);
}

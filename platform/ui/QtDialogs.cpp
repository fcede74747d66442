#include "platform/ui/QtDialogs.h"


#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>


namespace ui {

namespace {

// Button texts come from our own catalogue, so they follow the active language.
QString buttonText(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes:
        return QtDialogs::tr("&Sim");
    case QMessageBox::No:
        return QtDialogs::tr("&Não");
    case QMessageBox::Cancel:
        return QtDialogs::tr("Cancelar");
    // Ok lands here, and so would any button not listed above; a new kind of button needs its own
    // case.
    default:
        return QtDialogs::tr("OK");
    }
}

QMessageBox::StandardButton runBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
                                   QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, shownText(caption), shownText(text), buttons, QApplication::activeWindow());
    for (QAbstractButton* button : box.buttons())
        button->setText(buttonText(box.standardButton(button)));
    box.exec();
    return box.standardButton(box.clickedButton());
}

QString applicationTitle()
{
    return QApplication::applicationDisplayName();
}

} // namespace

void QtDialogs::error(const QString& text)
{
    runBox(QMessageBox::Critical, tr("Erro"), text, QMessageBox::Ok);
}

void QtDialogs::information(const QString& text)
{
    runBox(QMessageBox::Information, tr("Informação"), text, QMessageBox::Ok);
}

void QtDialogs::warning(const QString& text)
{
    runBox(QMessageBox::Warning, tr("Aviso"), text, QMessageBox::Ok);
}

bool QtDialogs::confirmation(const QString& text)
{
    // Anything but Yes is false, so dismissing the box with Esc declines.
    return runBox(QMessageBox::Question, tr("Confirmação"), text, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

void QtDialogs::systemWarning(const QString& text)
{
    runBox(QMessageBox::Warning, tr("Atenção"), text, QMessageBox::Ok);
}

Answer QtDialogs::yesNoCancel(const QString& text)
{
    switch (runBox(QMessageBox::Question, tr("Confirmação"), text,
                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Also takes a result that matches neither button, so an unclear outcome never counts as Yes
    // or No.
    default:
        return Answer::Cancel;
    }
}

void QtDialogs::information(const QString& caption, const QString& text)
{
    runBox(QMessageBox::Information, caption, text, QMessageBox::Ok);
}

void QtDialogs::message(const QString& text)
{
    runBox(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok);
}

QString QtDialogs::inputBox(const QString& title, const QString& prompt, const QString& defaultText)
{
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    box.setOkButtonText(tr("OK"));
    box.setCancelButtonText(tr("Cancelar"));
    // Cancelling returns a null string. Accepting an empty field also gives an empty text, so
    // isEmpty() does not tell the two apart.
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

int QtDialogs::showModal(QDialog& dialog)
{
    // The dialog belongs to the caller and still exists afterwards, so its fields can be read
    // after the result.
    return dialog.exec();
}

} // namespace ui

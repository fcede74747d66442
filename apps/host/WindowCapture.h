#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "platform/ui/Language.h"

#include <vector>

class QTabWidget;
class QWidget;

// Headless runs: every top-level window, once laid out and painted, is saved as
// DIR/NN_<name>.png and then closed, so modal forms return and the run ends. A list
// screen prints its listing, opens its editor on the current record and its filter
// dialog first, so the preview, the editor and the dialog are saved too. A window
// with tabs is saved on every page of every tab widget, inner ones included, in each
// of the run's languages: DIR/NN_<name>_<pt|es|en>_<tab>[_<inner page>...].png. A
// question box is answered "No" where it offers it (the run never saves), so every
// run ends by itself. A run that saves nothing for a while waits on a window it
// cannot capture (a window already saved that stays open): the watchdog names the
// open windows and ends the program with status 1.
class WindowCapture : public QObject {
public:
    WindowCapture(QString folder, std::vector<ui::Language> languages, QObject* parent = nullptr);

    const QStringList& written() const { return written_; }
    const QStringList& failures() const { return failures_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void captureWhenOnTop(QWidget* window);
    void captureAndClose(QWidget* window);
    void captureEveryPage(QWidget& window, const QString& name);
    void capturePages(QWidget& window, QTabWidget& tabs, const QString& path);
    void save(QWidget& window, const QString& name);
    [[noreturn]] void giveUp() const;

    QString folder_;
    std::vector<ui::Language> languages_;
    QSet<QObject*> seen_;
    QStringList written_;
    QStringList failures_;
    QTimer watchdog_;
};

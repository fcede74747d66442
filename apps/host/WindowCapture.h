#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

// Headless runs: every top-level window, once laid out and painted, is saved as
// DIR/NN_<name>.png and then closed, so modal forms return and the run ends. A list
// screen prints its listing first, so its preview is saved too.
class WindowCapture : public QObject {
public:
    explicit WindowCapture(QString folder, QObject* parent = nullptr);

    const QStringList& written() const { return written_; }
    const QStringList& failures() const { return failures_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void captureAndClose(QWidget* window);

    QString folder_;
    QSet<QObject*> seen_;
    QStringList written_;
    QStringList failures_;
};

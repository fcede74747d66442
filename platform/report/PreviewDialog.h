#pragma once

#include "platform/report/Layout.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QScrollArea;

namespace report {

// The print preview: one page at a time, page navigation, zoom, and buttons to
// print and to save as PDF. It opens fitting the whole page in the window.
class PreviewDialog : public QDialog {
    Q_OBJECT

public:
    explicit PreviewDialog(Layout layout, QWidget* parent = nullptr);

    const Layout& laidOut() const { return layout_; }
    int currentPage() const { return current_; } // from 0
    void showPage(int index);
    // Device pixels per report unit on the sheet shown.
    double zoom() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* addAction(const QString& name, const QString& text, const QKeySequence& key);
    QWidget* buildToolBar();
    void render();
    void updateActions();
    void printReport();
    void savePdf();
    bool zoomFollowsWindow() const;
    double fittingZoom(bool wholePage) const;

    Layout layout_;
    int current_ = 0;
    QAction* first_ = nullptr;
    QAction* previous_ = nullptr;
    QAction* next_ = nullptr;
    QAction* last_ = nullptr;
    QAction* print_ = nullptr;
    QAction* savePdf_ = nullptr;
    QLabel* pageNumber_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* sheet_ = nullptr;
};

} // namespace report

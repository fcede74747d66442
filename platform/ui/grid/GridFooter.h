#pragma once

#include <QMap>
#include <QWidget>

class QHeaderView;

namespace ui {

// The footer row under a grid: one summary text under each summarised column,
// kept under its column as the header's sections are resized, moved or scrolled.
class GridFooter : public QWidget {
    Q_OBJECT
public:
    explicit GridFooter(QHeaderView* header, QWidget* parent = nullptr);

    void setText(int logicalColumn, const QString& text);
    QString text(int logicalColumn) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect cellRect(int logicalColumn) const;

    QHeaderView* header_;
    QMap<int, QString> texts_;
};

}  // namespace ui

#pragma once

#include <QAbstractProxyModel>

#include <memory>
#include <string>
#include <vector>

namespace ui {

class QueryTableModel;

struct GroupLevel {
    std::string fieldName;
    QString caption;
};

// Shows the rows of a QueryTableModel under caption rows, one tree level per grouping
// field, groups in the order their first row comes in the query. Grouping needs every
// row, so the source is read to the end whenever it is rebuilt.
class GroupingModel : public QAbstractProxyModel {
    Q_OBJECT
public:
    GroupingModel(QueryTableModel& source, std::vector<GroupLevel> levels, QObject* parent = nullptr);
    ~GroupingModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;

private:
    struct Node;

    void rebuild();
    void forwardDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
    Node* nodeOf(const QModelIndex& index) const;
    Node& groupFor(Node& parent, const QString& value, int level);
    void addRow(int sourceRow);

    QueryTableModel& source_;
    std::vector<GroupLevel> levels_;
    std::unique_ptr<Node> root_;
    std::vector<Node*> leafOfSourceRow_;
    bool rebuilding_ = false;
};

}  // namespace ui

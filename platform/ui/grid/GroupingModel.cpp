/*
 * Turns the flat source into a tree of Nodes, where inner nodes are captions and leaves stand for
 * source rows. A model index carries its Node's address, so the tree functions and mapToSource()
 * work from that pointer, while leafOfSourceRow_ answers the way back. rebuild() reads the source
 * to its end and replaces the whole tree inside a model reset; it runs on construction and when
 * the source is reset, relaid or gains or loses rows. Changes of cell data are only forwarded and
 * leave the groups as they are.
 */
#include "platform/ui/grid/GroupingModel.h"

#include "platform/ui/grid/GridRoles.h"
#include "platform/ui/grid/QueryTableModel.h"

#include <QHash>
#include <QScopedValueRollback>

namespace ui {

// sourceRow tells the kinds apart: 0 or more for a leaf, -1 for a caption or the root. A node is
// allocated on its own, so its address holds while children grows, and parent, groupsByValue and
// the model indexes can keep plain pointers to it.
struct GroupingModel::Node {
    Node* parent = nullptr;
    int rowInParent = 0;
    QString value;       // group nodes: the grouping field's text
    int sourceRow = -1;  // leaves: the row of the source model
    int level = -1;
    std::vector<std::unique_ptr<Node>> children;
    QHash<QString, Node*> groupsByValue;

    Node& add(std::unique_ptr<Node> child)
    {
        child->parent = this;
        child->rowInParent = int(children.size());
        children.push_back(std::move(child));
        return *children.back();
    }
};

GroupingModel::GroupingModel(QueryTableModel& source, std::vector<GroupLevel> levels, QObject* parent)
    : QAbstractProxyModel(parent), source_(source), levels_(std::move(levels)), root_(std::make_unique<Node>())
{
    // The base class's data() and flags(), used for leaves, reach the source through this.
    QAbstractProxyModel::setSourceModel(&source_);
    const auto rebuildAll = [this] { rebuild(); };
    connect(&source_, &QAbstractItemModel::modelReset, this, rebuildAll);
    connect(&source_, &QAbstractItemModel::rowsInserted, this, rebuildAll);
    connect(&source_, &QAbstractItemModel::rowsRemoved, this, rebuildAll);
    connect(&source_, &QAbstractItemModel::layoutChanged, this, rebuildAll);
    connect(&source_, &QAbstractItemModel::dataChanged, this, &GroupingModel::forwardDataChanged);
    connect(&source_, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    rebuild();
}

// Defined here because unique_ptr needs the complete Node to delete it.
GroupingModel::~GroupingModel() = default;

GroupingModel::Node& GroupingModel::groupFor(Node& parent, const QString& value, int level)
{
    if (Node* group = parent.groupsByValue.value(value))
        return *group;
    auto group = std::make_unique<Node>();
    group->value = value;
    group->level = level;
    Node& added = parent.add(std::move(group));
    parent.groupsByValue.insert(value, &added);
    return added;
}

void GroupingModel::addRow(int sourceRow)
{
    // With levels city and street, a row Oslo/Main makes Oslo, then Main below it, then the leaf;
    // a later Oslo/Park reuses Oslo and adds only Park and its leaf.
    Node* parent = root_.get();
    for (int level = 0; level < int(levels_.size()); ++level)
        parent = &groupFor(*parent, source_.displayText(sourceRow, levels_[level].fieldName), level);
    auto leaf = std::make_unique<Node>();
    leaf->sourceRow = sourceRow;
    leafOfSourceRow_[sourceRow] = &parent->add(std::move(leaf));
}

void GroupingModel::rebuild()
{
    // Reading to the end inserts rows into the source, which would call us again.
    if (rebuilding_)
        return;
    const QScopedValueRollback guard(rebuilding_, true);
    source_.fetchAll();
    beginResetModel();
    // Destroys the nodes that earlier indexes point to, so it must stay between beginResetModel()
    // and endResetModel(), which make views drop those indexes.
    root_ = std::make_unique<Node>();
    leafOfSourceRow_.assign(source_.rowCount(), nullptr);
    for (int row = 0; row < source_.rowCount(); ++row)
        addRow(row);
    endResetModel();
}

void GroupingModel::forwardDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                       const QList<int>& roles)
{
    // Sent row by row, since neighbouring source rows may sit under different captions and one
    // dataChanged() range must have a single parent.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
        emit dataChanged(mapFromSource(source_.index(row, topLeft.column())),
                         mapFromSource(source_.index(row, bottomRight.column())), roles);
}

GroupingModel::Node* GroupingModel::nodeOf(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<Node*>(index.internalPointer()) : root_.get();
}

QModelIndex GroupingModel::index(int row, int column, const QModelIndex& parent) const
{
    const Node* node = nodeOf(parent);
    if (row < 0 || row >= int(node->children.size()) || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column, node->children[row].get());
}

QModelIndex GroupingModel::parent(const QModelIndex& child) const
{
    const Node* node = nodeOf(child);
    // An invalid child resolves to the root, whose own parent is null; without this test the
    // return below would dereference it.
    if (!child.isValid() || node->parent == root_.get())
        return {};
    return createIndex(node->parent->rowInParent, 0, node->parent);
}

int GroupingModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    return int(nodeOf(parent)->children.size());
}

int GroupingModel::columnCount(const QModelIndex&) const
{
    return source_.columnCount();
}

bool GroupingModel::hasChildren(const QModelIndex& parent) const
{
    // The base class would ask the source about the mapped index, but a caption maps to an invalid
    // one, so the tree itself answers.
    return rowCount(parent) > 0;
}

QVariant GroupingModel::data(const QModelIndex& index, int role) const
{
    const Node* node = nodeOf(index);
    if (!index.isValid() || node->sourceRow >= 0)
        return QAbstractProxyModel::data(index, role);
    if (role == GroupRowRole)
        return true;
    if (role == Qt::DisplayRole && index.column() == 0)
        return levels_[node->level].caption + QStringLiteral(" : ") + node->value;
    return {};
}

Qt::ItemFlags GroupingModel::flags(const QModelIndex& index) const
{
    const Node* node = nodeOf(index);
    if (index.isValid() && node->sourceRow < 0)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return QAbstractProxyModel::flags(index);
}

// Columns are the source's one to one; the base class would map through row 0,
// which is a caption row here.
QVariant GroupingModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return source_.headerData(section, orientation, role);
}

QModelIndex GroupingModel::mapToSource(const QModelIndex& proxyIndex) const
{
    const Node* node = nodeOf(proxyIndex);
    if (!proxyIndex.isValid() || node->sourceRow < 0)
        return {};
    return source_.index(node->sourceRow, proxyIndex.column());
}

QModelIndex GroupingModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    // Rows the source gained since the last rebuild have no leaf yet.
    if (!sourceIndex.isValid() || sourceIndex.row() >= int(leafOfSourceRow_.size()))
        return {};
    Node* leaf = leafOfSourceRow_[sourceIndex.row()];
    return createIndex(leaf->rowInParent, sourceIndex.column(), leaf);
}

}  // namespace ui

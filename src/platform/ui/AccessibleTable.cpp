// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/AccessibleTable.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

class CAccessibleTable;

// One cell of the table, or (row -1) one of its column headers.
class CAccessibleCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CAccessibleCell(QWidget* pView, int nRow, int nColumn)
        : m_pView(pView), m_nRow(nRow), m_nColumn(nColumn) {}

    const CTableSource* Source() const { return dynamic_cast<const CTableSource*>(m_pView.data()); }

    bool isValid() const override {
        const CTableSource* pSource = Source();
        return pSource && m_nRow < pSource->TableRowCount() &&
               m_nColumn < pSource->TableHeadings().size();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_pView ? m_pView->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_pView);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        const CTableSource* pSource = Source();
        if (!pSource || t != QAccessible::Name)
            return {};
        const QStringList texts = m_nRow < 0 ? pSource->TableHeadings() : pSource->TableRow(m_nRow);
        return m_nColumn < texts.size() ? texts[m_nColumn] : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const CTableSource* pSource = Source();
        if (!pSource)
            return {};
        const QRect row = pSource->TableRowRect(m_nRow);
        return {m_pView->mapToGlobal(row.topLeft()), row.size()};
    }
    QAccessible::Role role() const override {
        return m_nRow < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (m_nRow < 0)
            return state;
        state.selectable = true;
        state.focusable = true;
        state.selected = isSelected();
        // The focus is on the row's first cell only, as focusChild and the Focus event say.
        state.focused = state.selected && m_nColumn == 0 && m_pView && m_pView->hasFocus();
        const QRect shown = m_pView ? m_pView->rect() : QRect();
        state.invisible = !shown.intersects(Source() ? Source()->TableRowRect(m_nRow) : QRect());
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface && m_nRow >= 0
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override {
        const CTableSource* pSource = Source();
        return pSource && m_nRow >= 0 && pSource->TableCurrentRow() == m_nRow;
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_nColumn; }
    int rowIndex() const override { return m_nRow; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<QWidget> m_pView;
    const int m_nRow;
    const int m_nColumn;
};

// The widget as a table: its children are the column headers, then the cells row by row.
class CAccessibleTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit CAccessibleTable(QWidget* pView) : QAccessibleWidget(pView, QAccessible::Table) {}
    ~CAccessibleTable() override { Forget(); }

    const CTableSource& Source() const { return *dynamic_cast<const CTableSource*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    int childCount() const override { return columnCount() * (rowCount() + 1); }
    QAccessibleInterface* child(int index) const override {
        const int nColumns = columnCount();
        if (index < 0 || nColumns == 0 || index >= childCount())
            return nullptr;
        return Cell(index / nColumns - 1, index % nColumns);
    }
    int indexOfChild(const QAccessibleInterface* pChild) const override {
        for (auto it = m_cells.begin(); it != m_cells.end(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == pChild)
                return it.key();
        }
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override {
        const int nRow = Source().TableCurrentRow();
        return widget()->hasFocus() && nRow >= 0 ? Cell(nRow, 0) : nullptr;
    }

    QAccessibleInterface* cellAt(int nRow, int nColumn) const override {
        if (nRow < 0 || nRow >= rowCount() || nColumn < 0 || nColumn >= columnCount())
            return nullptr;
        return Cell(nRow, nColumn);
    }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int nColumn) const override {
        const QStringList headings = Source().TableHeadings();
        return nColumn >= 0 && nColumn < headings.size() ? headings[nColumn] : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return int(Source().TableHeadings().size()); }
    int rowCount() const override { return Source().TableRowCount(); }
    int selectedCellCount() const override {
        return Source().TableCurrentRow() >= 0 ? columnCount() : 0;
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return Source().TableCurrentRow() >= 0 ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        if (const int nRow = Source().TableCurrentRow(); nRow >= 0) {
            for (int nColumn = 0; nColumn < columnCount(); ++nColumn)
                cells.append(Cell(nRow, nColumn));
        }
        return cells;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override {
        const int nRow = Source().TableCurrentRow();
        return nRow >= 0 ? QList<int>{nRow} : QList<int>{};
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int nRow) const override { return Source().TableCurrentRow() == nRow; }
    // The rows follow the widget's scrolling and keys, not a selection of their own.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { Forget(); }

    // The cell's interface, made at the first question and kept until the rows change.
    QAccessibleInterface* Cell(int nRow, int nColumn) const {
        const int index = (nRow + 1) * columnCount() + nColumn;
        if (const auto it = m_cells.constFind(index); it != m_cells.constEnd())
            return QAccessible::accessibleInterface(it.value());
        auto* pCell = new CAccessibleCell(widget(), nRow, nColumn);
        m_cells.insert(index, QAccessible::registerAccessibleInterface(pCell));
        return pCell;
    }

private:
    void Forget() {
        for (const QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
        m_cells.clear();
    }

    mutable QHash<int, QAccessible::Id> m_cells;
};

QList<QAccessibleInterface*> CAccessibleCell::columnHeaderCells() const {
    auto* pTable = dynamic_cast<CAccessibleTable*>(parent());
    return pTable ? QList<QAccessibleInterface*>{pTable->Cell(-1, m_nColumn)}
                  : QList<QAccessibleInterface*>{};
}

QAccessibleInterface* TableFactory(const QString&, QObject* pObject) {
    auto* pWidget = qobject_cast<QWidget*>(pObject);
    if (pWidget && dynamic_cast<CTableSource*>(pWidget))
        return new CAccessibleTable(pWidget);
    return nullptr;
}

} // namespace

void InstallAccessibleTables() {
    static const bool done = [] {
        QAccessible::installFactory(TableFactory);
        return true;
    }();
    (void)done;
}

void NotifyTableRowsChanged(QWidget* pView) {
    QAccessibleTableModelChangeEvent event(pView, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
}

void NotifyTableCurrentRow(QWidget* pView, int nRow) {
    if (nRow < 0)
        return;
    QAccessibleInterface* pTable = QAccessible::queryAccessibleInterface(pView);
    QAccessibleTableInterface* pRows = pTable ? pTable->tableInterface() : nullptr;
    QAccessibleInterface* pCell = pRows ? pRows->cellAt(nRow, 0) : nullptr;
    if (!pCell)
        return;
    const int nChild = pTable->indexOfChild(pCell);
    for (const QAccessible::Event kind : {QAccessible::Selection, QAccessible::Focus}) {
        if (kind == QAccessible::Focus && !pView->hasFocus())
            continue;
        QAccessibleEvent event(pView, kind);
        event.setChild(nChild);
        QAccessible::updateAccessibility(&event);
    }
}

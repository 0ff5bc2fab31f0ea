#pragma once

#include <QHash>
#include <QTableView>

#include <array>
#include <memory>
#include <vector>

// A read-only grid whose columns fit their contents (the catalogue lists, the
// line-21 balance grids). A column's width hint is the one QTableView gives:
// the widest cell of the rows in view (of every row of a hidden grid) and of
// as many rows around them as the header's resize precision allows. Since
// the cells of a column differ only in their text, each distinct text of a
// column is measured once (a number column holds a handful of texts over
// thousands of rows, a button column one), and a column's hint is kept for
// the rows it was measured over, so that a header fitting its sections on
// every layout measures them once. Both are forgotten when the model's rows
// or the grid's font or style change; set the grid's delegates before it is
// first fitted.
class FittedGrid : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;

    void setModel(QAbstractItemModel *model) override;
    int sizeHintForColumn(int column) const override;

    // Measures the texts of its columns with `other`'s widths, for a grid
    // that shows texts as `other` does (the same font, style and delegates):
    // a text either of them measured is not measured again. Until the model
    // or the font or style of either changes.
    void shareTextWidths(const FittedGrid &other);

protected:
    void changeEvent(QEvent *event) override;

private:
    // The visual rows QTableView measures a column's hint over, `first` to
    // `last` (hidden rows among them are passed over).
    void measuredRows(int &first, int &last) const;
    int measure(int column, int first, int last) const;
    void forget();

    struct Hint {
        int first = 0;
        int last = -1;
        int width = 0;
    };
    mutable std::vector<Hint> hints_;                   // by column
    using TextWidths = QHash<int, QHash<QString, int>>; // column, text
    std::shared_ptr<TextWidths> widths_ = std::make_shared<TextWidths>();
    std::array<QMetaObject::Connection, 9> watched_;
};

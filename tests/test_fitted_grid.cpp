#include "frame/FittedGrid.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

#include <functional>
#include <memory>

// The grid of the catalogue lists and the line-21 balance screen gives the
// column widths QTableView gives (it only measures fewer cells), and follows
// the rows and the font as they change.
class TestFittedGrid : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void hintAsTableView_data();
    void hintAsTableView();
    void hintFollowsChanges_data();
    void hintFollowsChanges();
    void sharedWidths();
};

using Change = std::function<void(QStandardItemModel &, QTableView &grid, QTableView &reference)>;
Q_DECLARE_METATYPE(Change)

namespace {

const QString wideText = QStringLiteral("WWWWWWWWWWWW");

// `rows` codes of the same width, a number column of a few texts
// (right-aligned, as the number columns are) and the wide text at row `wide`.
std::unique_ptr<QStandardItemModel> codes(int rows, int wide = -1) {
    auto m = std::make_unique<QStandardItemModel>(rows, 2);
    for (int r = 0; r < rows; ++r) {
        m->setData(m->index(r, 0), QStringLiteral("C-%1").arg(r, 4, 10, QLatin1Char('0')));
        m->setData(m->index(r, 1), QString::number(r % 3 * 1000 + 0.5, 'f', 4));
        m->setData(m->index(r, 1), int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
    if (wide >= 0)
        m->setData(m->index(wide, 0), wideText);
    return m;
}

// A grid and a plain QTableView over the same model, alike in size,
// visibility and header precision.
struct Pair {
    FittedGrid grid;
    QTableView reference;

    Pair(QAbstractItemModel *m, bool shown, int precision = 1000) {
        for (QTableView *v : {static_cast<QTableView *>(&grid), &reference}) {
            v->setModel(m);
            v->resize(320, 240);
            v->horizontalHeader()->setResizeContentsPrecision(precision);
            if (shown)
                v->show();
        }
    }
    void scrollTo(int row) {
        for (QTableView *v : {static_cast<QTableView *>(&grid), &reference})
            v->scrollTo(v->model()->index(row, 0), QAbstractItemView::PositionAtTop);
    }
    // The hints of both, through the public interface of item views.
    int hint(int column) const {
        return static_cast<const QAbstractItemView &>(grid).sizeHintForColumn(column);
    }
    int expected(int column) const {
        return static_cast<const QAbstractItemView &>(reference).sizeHintForColumn(column);
    }
    // The first row below the rows in view.
    int belowView() const { return grid.rowAt(grid.viewport()->height()) + 1; }
};

} // namespace

void TestFittedGrid::initTestCase() {
    QLocale::setDefault(QLocale::c());
}

void TestFittedGrid::hintAsTableView_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("scroll"); // first row in view
    // The row of the wide text: a row number, or -1 for the first row below
    // the view and -2 for the last row above it.
    QTest::addColumn<int>("wide");
    QTest::addColumn<int>("hidden"); // a hidden row, or -1
    QTest::addColumn<bool>("wideCounts");

    QTest::newRow("hidden grid, every row") << 50 << false << 1000 << 0 << 40 << -1 << true;
    QTest::newRow("hidden grid, past the precision")
        << 1500 << false << 1000 << 0 << 1200 << -1 << false;
    QTest::newRow("in view") << 500 << true << 1000 << 0 << 3 << -1 << true;
    QTest::newRow("first row below the view") << 500 << true << 1000 << 0 << -1 << -1 << true;
    QTest::newRow("last row above the view") << 1500 << true << 1000 << 600 << -2 << -1 << true;
    QTest::newRow("below, past the precision") << 3000 << true << 1000 << 0 << 1100 << -1 << false;
    QTest::newRow("above, past the precision") << 1500 << true << 1000 << 1200 << 10 << -1 << false;
    QTest::newRow("in a hidden row") << 500 << true << 1000 << 0 << 2 << 2 << false;
    QTest::newRow("every row") << 1500 << true << -1 << 0 << 1400 << -1 << true;
    QTest::newRow("rows in view only") << 500 << true << 0 << 0 << -1 << -1 << false;
}

void TestFittedGrid::hintAsTableView() {
    QFETCH(int, rows);
    QFETCH(bool, shown);
    QFETCH(int, precision);
    QFETCH(int, scroll);
    QFETCH(int, wide);
    QFETCH(int, hidden);
    QFETCH(bool, wideCounts);
    const std::unique_ptr<QStandardItemModel> m = codes(rows);
    Pair views(m.get(), shown, precision);
    if (shown)
        QVERIFY(QTest::qWaitForWindowExposed(&views.grid));
    views.scrollTo(scroll);
    if (hidden >= 0) {
        views.grid.setRowHidden(hidden, true);
        views.reference.setRowHidden(hidden, true);
    }
    const int narrow = views.hint(0);
    QCOMPARE(narrow, views.expected(0));
    if (wide == -1)
        wide = views.belowView();
    else if (wide == -2)
        wide = views.grid.rowAt(0) - 1;
    m->setData(m->index(wide, 0), wideText);
    QCOMPARE(views.hint(0), views.expected(0));
    QCOMPARE(views.hint(0) > narrow, wideCounts);
    QCOMPARE(views.hint(1), views.expected(1));
}

void TestFittedGrid::hintFollowsChanges_data() {
    QTest::addColumn<Change>("change");
    QTest::newRow("a wider text") << Change([](QStandardItemModel &m, QTableView &, QTableView &) {
        m.setData(m.index(5, 0), wideText + wideText);
    });
    QTest::newRow("a row inserted")
        << Change([](QStandardItemModel &m, QTableView &, QTableView &) {
               m.insertRow(0, new QStandardItem(wideText + wideText));
           });
    QTest::newRow("the wide row removed")
        << Change([](QStandardItemModel &m, QTableView &, QTableView &) { m.removeRows(100, 1); });
    QTest::newRow("the rows reset")
        << Change([](QStandardItemModel &m, QTableView &, QTableView &) {
               m.clear();
               m.appendRow(new QStandardItem(QStringLiteral("C")));
           });
    QTest::newRow("a larger font")
        << Change([](QStandardItemModel &, QTableView &grid, QTableView &reference) {
               QFont font = grid.font();
               font.setPointSizeF(font.pointSizeF() * 2);
               grid.setFont(font);
               reference.setFont(font);
           });
}

void TestFittedGrid::hintFollowsChanges() {
    QFETCH(Change, change);
    const std::unique_ptr<QStandardItemModel> m = codes(2000, 100);
    Pair views(m.get(), true);
    QVERIFY(QTest::qWaitForWindowExposed(&views.grid));
    const int before = views.hint(0);
    QCOMPARE(before, views.expected(0));
    change(*m, views.grid, views.reference);
    QCOMPARE(views.hint(0), views.expected(0));
    QVERIFY(views.hint(0) != before);
}

// A grid taking another's measured widths measures its own texts, and keeps
// them right when the other's font changes.
void TestFittedGrid::sharedWidths() {
    const std::unique_ptr<QStandardItemModel> first = codes(300, 10);
    const std::unique_ptr<QStandardItemModel> second = codes(300);
    second->setData(second->index(250, 0), wideText + wideText);
    FittedGrid measured;
    measured.setModel(first.get());
    FittedGrid grid;
    grid.setModel(second.get());
    grid.shareTextWidths(measured);
    QTableView reference;
    reference.setModel(second.get());
    const auto expected = [&reference](int column) {
        return static_cast<const QAbstractItemView &>(reference).sizeHintForColumn(column);
    };
    QVERIFY(measured.sizeHintForColumn(0) < grid.sizeHintForColumn(0));
    QCOMPARE(grid.sizeHintForColumn(0), expected(0));
    QCOMPARE(grid.sizeHintForColumn(1), expected(1));

    QFont font = measured.font();
    font.setPointSizeF(font.pointSizeF() * 2);
    measured.setFont(font);
    QTableView larger;
    larger.setFont(font);
    larger.setModel(first.get());
    QCOMPARE(measured.sizeHintForColumn(0),
             static_cast<const QAbstractItemView &>(larger).sizeHintForColumn(0));
    // Measured again over other rows, with the widths of its own font.
    grid.horizontalHeader()->setResizeContentsPrecision(100);
    reference.horizontalHeader()->setResizeContentsPrecision(100);
    QCOMPARE(grid.sizeHintForColumn(0), expected(0));
}

QTEST_MAIN(TestFittedGrid)
#include "test_fitted_grid.moc"

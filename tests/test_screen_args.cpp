#include "concentration/ConcentrationArgs.h"
#include "formula/FormulaArgs.h"
#include "report/PreviewArgs.h"

#include <QtTest>

namespace {

// A screen reads back every value its caller wrote, each in its own place,
// and a list that leaves values out reads them as nothing given.
template <typename Args> void check(const Args &filled) {
    QCOMPARE(Args::fromList(filled.toList()), filled);
    QCOMPARE(Args::fromList({}), Args{});
}

} // namespace

class TestScreenArgs : public QObject {
    Q_OBJECT
private slots:
    void listsReadBack();
};

void TestScreenArgs::listsReadBack() {
    check(FormulaArgs{.mno = "04", .sno = "04C3", .sm = 2});
    check(ReportArgs{.mno = "21", .batch = 2, .product = "Walnut"});
    check(ConcentrationArgs{
        .mno = "06", .sno = "06A1", .sname = "Gloss topcoat", .sm = 1, .product = "Grey"});
    check(EquivalentArgs{.variants = {"OCC", "LCC", "NCC"},
                         .product = "Walnut",
                         .concentrations = {0.25, 0.28, 0.3},
                         .panel = 11});
    check(PreviewArgs{.layout = "Concentration_EN21"});
}

QTEST_GUILESS_MAIN(TestScreenArgs)
#include "test_screen_args.moc"

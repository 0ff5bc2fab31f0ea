/*
 * Checks two classifications of a formula row as tables of cases: the role that calc::roleOf gives
 * it for a program's resin roles, and the additive that tables::materialAdditive reads from a raw
 * material's category. Qt Test runs each slot once per row of the _data slot of the same name, and
 * QFETCH picks the columns up by name and type. The role cases name a set of resin roles by
 * number, which the test slot turns into one of the constants at the top.
 */
#include "calc/ProgramSteps.h"
#include "tables/WorkingFormula.h"

#include <QtTest>

using calc::Role;
using tables::MaterialAdditive;
// QVariant carries the test columns, so a column of one of these types needs it declared here,
// before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(Role)
Q_DECLARE_METATYPE(RowKind)
Q_DECLARE_METATYPE(MaterialAdditive)

// What the calculation programs make of a working-formula row: its role for a
// program's resin roles, and the additive a raw material's category counts.
class TestRowRoles : public QObject {
    Q_OBJECT
private slots:
    void roles_data();
    void roles();
    void materialAdditives_data();
    void materialAdditives();
};

namespace {

// The empty third name stands for no third resin and must match nothing, although every category
// starts with an empty string.
const calc::ResinRoles twoResins{QStringLiteral("AR"), QStringLiteral("BS"), QString()};
const calc::ResinRoles threeResins{QStringLiteral("KA"), QStringLiteral("KB"),
                                   QStringLiteral("KC")};
const calc::ResinRoles anyCase{QStringLiteral("AR"), QStringLiteral("BS"), QString(),
                               Qt::CaseInsensitive};

} // namespace

void TestRowRoles::roles_data() {
    QTest::addColumn<int>("program"); // 0 two resins, 1 three resins, 2 any case
    QTest::addColumn<RowKind>("kind");
    QTest::addColumn<QString>("category");
    QTest::addColumn<Role>("role");
    // A resin role is matched as a prefix: AR1 starts with AR and is the main resin.
    QTest::newRow("main") << 0 << RowKind::Resin << "AR1" << Role::Main;
    QTest::newRow("second") << 0 << RowKind::Resin << "BS" << Role::Second;
    QTest::newRow("no third resin named") << 0 << RowKind::Resin << "CT" << Role::Raw;
    QTest::newRow("third") << 1 << RowKind::Resin << "KC" << Role::Third;
    QTest::newRow("another finish's role") << 1 << RowKind::Resin << "AR" << Role::Raw;
    QTest::newRow("roles in case") << 0 << RowKind::Resin << "ar" << Role::Raw;
    QTest::newRow("roles in any case") << 2 << RowKind::Resin << "ar" << Role::Main;
    QTest::newRow("second in any case") << 2 << RowKind::Resin << "Bs" << Role::Second;
    // The kind loading gave decides before the category text.
    QTest::newRow("material named like a role") << 0 << RowKind::Material << "AR" << Role::Raw;
    QTest::newRow("material in W") << 0 << RowKind::Material << "WAX" << Role::Raw;
    QTest::newRow("special solvent") << 0 << RowKind::Solvent << "W" << Role::Solvent;
    QTest::newRow("paste") << 1 << RowKind::Paste << "PAA " << Role::Paste;
    // A row built by hand is taken by its category.
    QTest::newRow("unset resin") << 0 << RowKind::Unset << "BS" << Role::Second;
    QTest::newRow("unset solvent") << 0 << RowKind::Unset << "W" << Role::Solvent;
    QTest::newRow("unset paste") << 0 << RowKind::Unset << "PAAP" << Role::Paste;
    // The text starts with W yet stays raw: the solvent row above matches W as a whole category,
    // not as a prefix.
    QTest::newRow("unset material") << 0 << RowKind::Unset << "WHITE PIGMENT" << Role::Raw;
}

void TestRowRoles::roles() {
    QFETCH(int, program);
    QFETCH(RowKind, kind);
    QFETCH(QString, category);
    QFETCH(Role, role);
    // Indexed by the program column without a check, so a new set goes at the end here and in that
    // column's note, and rows may use 0 to 2 only.
    const calc::ResinRoles *roles[] = {&twoResins, &threeResins, &anyCase};
    FormulaRow row;
    row.kind = kind;
    row.category = category;
    QCOMPARE(calc::roleOf(*roles[program], row), role);
}

void TestRowRoles::materialAdditives_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<MaterialAdditive>("additive");
    QTest::newRow("matting agent") << "MATTING AGENT" << MaterialAdditive::Matting;
    QTest::newRow("matting agent, longer") << "MATTING AGENT 2" << MaterialAdditive::Matting;
    QTest::newRow("filler") << "FILLER" << MaterialAdditive::Filler;
    QTest::newRow("aluminium paste") << "ALUMINUM PASTE" << MaterialAdditive::Aluminium;
    QTest::newRow("pearl") << "PEARL" << MaterialAdditive::Pearl;
    QTest::newRow("pearl, longer") << "PEARL WHITE" << MaterialAdditive::Pearl;
    // Prefixes compare in case and from the first character.
    QTest::newRow("lower case") << "filler" << MaterialAdditive::None;
    QTest::newRow("leading blank") << " PEARL" << MaterialAdditive::None;
    QTest::newRow("shorter than the prefix") << "ALUMINUM" << MaterialAdditive::None;
    QTest::newRow("pigment") << "PIGMENT" << MaterialAdditive::None;
    QTest::newRow("empty") << "" << MaterialAdditive::None;
}

void TestRowRoles::materialAdditives() {
    QFETCH(QString, category);
    QFETCH(MaterialAdditive, additive);
    QCOMPARE(tables::materialAdditive(category), additive);
}

QTEST_APPLESS_MAIN(TestRowRoles)
#include "test_row_roles.moc"

#include "CatalogueFields.h"

#include "Maintenance.h"

#include <QCoreApplication>

namespace catalogue {

namespace {

constexpr double valueMax = 999.9999;   // mask "999.9999"
constexpr double wideMax = 999999.9999; // mask "999,999.9999"

Box textBox(const char *name, const char *caption, int limit, int row) {
    return {Box::Kind::Text, name, caption, double(limit), row};
}

Box codeBox(const char *name, const char *caption, int row) {
    return {Box::Kind::Code, name, caption, 16, row};
}

Box numberBox(const char *name, const char *caption, int row, double limit = valueMax) {
    return {Box::Kind::Number, name, caption, limit, row};
}

Box shownAs(Box box, Box::Shown shown) {
    box.shown = shown;
    return box;
}

template <class Row> Field<Row> text(const char *column, QString Row::*member, const Box &box) {
    Field<Row> f;
    f.column = QString::fromLatin1(column);
    f.text = member;
    f.box = box;
    return f;
}

template <class Row>
Field<Row> number(const char *column, double Row::*member, double FormulaRow::*loadsInto,
                  const Box &box = {}) {
    Field<Row> f;
    f.column = QString::fromLatin1(column);
    f.number = member;
    f.loadsInto = loadsInto;
    f.box = box;
    return f;
}

// A column no maintenance write carries (a price, set on the price forms).
template <class Row> Field<Row> unwritten(Field<Row> f, OnAdd onAdd) {
    f.onAdd = onAdd;
    f.onChange = false;
    return f;
}

template <class Row> Field<Row> onlyFor(Field<Row> f, ValueColumn column) {
    f.only = column;
    return f;
}

} // namespace

QString sqlName(const QString &column) {
    if (column == column.toLower())
        return column;
    return QLatin1Char('"') + column + QLatin1Char('"');
}

const std::vector<Field<MaterialRow>> &materialFields() {
    using R = MaterialRow;
    using F = FormulaRow;
    // The dialog shows MA above F; the statements name F first.
    static const std::vector<Field<R>> fields{
        // The list's category as it stands, never cut: a material category
        // may be longer than a code.
        text("category", &R::category,
             shownAs(textBox("category", QT_TRANSLATE_NOOP("MaterialDialog", "Category"), 255, 0),
                     Box::Shown::Disabled)),
        text("code", &R::code,
             codeBox("code", QT_TRANSLATE_NOOP("MaterialDialog", "Material No."), 1)),
        text("name", &R::name,
             textBox("name1", QT_TRANSLATE_NOOP("MaterialDialog", "Description"), 40, 2)),
        number("c", &R::c, &F::c,
               numberBox("c", QT_TRANSLATE_NOOP("MaterialDialog", "C Value"), 3)),
        number("alsp", &R::alsp, &F::alsp,
               numberBox("alsp", QT_TRANSLATE_NOOP("MaterialDialog", "ALSP Value"), 4)),
        number("prsp", &R::prsp, &F::prsp,
               numberBox("prsp", QT_TRANSLATE_NOOP("MaterialDialog", "PRSP Value"), 5)),
        number("F", &R::F, &F::F,
               numberBox("f", QT_TRANSLATE_NOOP("MaterialDialog", "F Value"), 7)),
        number("ma", &R::ma, &F::ma,
               numberBox("ma", QT_TRANSLATE_NOOP("MaterialDialog", "MA Value"), 6)),
        number("re", &R::re, &F::re, numberBox("re", QT_TRANSLATE_NOOP("MaterialDialog", "RE"), 8)),
        number("resc", &R::resc, &F::resc,
               numberBox("resc", QT_TRANSLATE_NOOP("MaterialDialog", "RESC"), 9)),
        // An added material costs 0 until the price form sets it.
        unwritten(number("price", &R::price, &F::price), OnAdd::Zero),
        // The OH/EEW box: one box, the column of the line's group.
        onlyFor(number("ohvalue", &R::ohvalue, &F::ohvalue,
                       numberBox("ohvalue", QT_TRANSLATE_NOOP("MaterialDialog", "OHvalue"), 10,
                                 wideMax)),
                ValueColumn::OhValue),
        onlyFor(
            number("eew", &R::eew, &F::eew,
                   numberBox("ohvalue", QT_TRANSLATE_NOOP("MaterialDialog", "EEW"), 10, wideMax)),
            ValueColumn::Eew),
    };
    return fields;
}

const std::vector<Field<PaintRow>> &paintFields() {
    using R = PaintRow;
    using F = FormulaRow;
    static const std::vector<Field<R>> fields{
        text("category", &R::category,
             shownAs(codeBox("category", nullptr, 0), Box::Shown::Hidden)),
        text("code", &R::code,
             codeBox("code", QT_TRANSLATE_NOOP("PaintDialog", "Material No."), 1)),
        text("name", &R::name,
             textBox("name1", QT_TRANSLATE_NOOP("PaintDialog", "Description"), 40, 2)),
        number("csp", &R::csp, &F::csp,
               numberBox("csp", QT_TRANSLATE_NOOP("PaintDialog", "CSP  Value"), 3)),
        number("sisp", &R::sisp, &F::sisp,
               numberBox("sisp", QT_TRANSLATE_NOOP("PaintDialog", "ALSP Value"), 4)),
        number("prsp", &R::prsp, &F::prsp,
               numberBox("prsp", QT_TRANSLATE_NOOP("PaintDialog", "PRSP Value"), 5)),
        number("masp", &R::masp, &F::masp,
               numberBox("masp", QT_TRANSLATE_NOOP("PaintDialog", "MASP Value"), 6)),
        number("fsp", &R::fsp, &F::fsp,
               numberBox("fsp", QT_TRANSLATE_NOOP("PaintDialog", "FSP Value"), 7)),
        number("pa_resc", &R::paResc, &F::paResc,
               numberBox("pa_resc", QT_TRANSLATE_NOOP("PaintDialog", "RESC"), 8)),
        number("pa_ohvalue", &R::paOhvalue, &F::ohvalue,
               numberBox("pa_ohvalue", QT_TRANSLATE_NOOP("PaintDialog", "OHvalue"), 9, wideMax)),
        // Neither the EEW nor the price is the dialog's to write.
        unwritten(number("pa_eew", &R::paEew, &F::eew), OnAdd::Omitted),
        unwritten(number("price", &R::price, &F::price), OnAdd::Omitted),
        number("pahd", &R::pahd, &F::pahd,
               numberBox("pahd", QT_TRANSLATE_NOOP("PaintDialog", "PAHD"), 10,
                         catalogue::maintenance::pahdFieldMax)),
    };
    return fields;
}

} // namespace catalogue

#pragma once

#include <QString>

// How a catalogue grid shows a value. Short and full columns both show four
// decimals; they differ in the width the grid gives them. Wide columns group
// the integer digits by thousands.
enum class CellFormat { Text, Short, Wide, Full };

// One grid column of a catalogue list: the field of `Row` it shows (a member
// that the row's field table, CatalogueFields.h, reads from the server), its
// header and its number format. Exactly one of `text` and `number` is set.
template <class Row> struct ListColumn {
    const char *field = "";  // name of the working-table field
    const char *header = ""; // English header; translated unless `keepEnglish`
    CellFormat format = CellFormat::Text;
    QString Row::*text = nullptr;
    double Row::*number = nullptr;
    bool keepEnglish = false;
    bool infiniteAtZero = false; // 0 stands for infinite and shows as "   INF"
};

namespace catalogue {

// The text a grid cell shows for `value` in `format`; "   INF" for 0 when
// `infiniteAtZero`. A value wider than its format is shown in full.
QString numberText(double value, CellFormat format, bool infiniteAtZero = false);

template <class Row>
ListColumn<Row> textColumn(const char *field, const char *header, QString Row::*member) {
    ListColumn<Row> c;
    c.field = field;
    c.header = header;
    c.text = member;
    return c;
}

template <class Row>
ListColumn<Row> numberColumn(const char *field, const char *header, CellFormat format,
                             double Row::*member) {
    ListColumn<Row> c;
    c.field = field;
    c.header = header;
    c.format = format;
    c.number = member;
    return c;
}

template <class Row> QString cellText(const ListColumn<Row> &column, const Row &row) {
    if (column.text)
        return row.*(column.text);
    if (column.number)
        return numberText(row.*(column.number), column.format, column.infiniteAtZero);
    return {};
}

} // namespace catalogue

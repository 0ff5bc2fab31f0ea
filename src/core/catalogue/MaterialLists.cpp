/*
 * Builds the configuration of a material list from its screen name and line code. The shared
 * columns and the price screen are filled in first; the branch for the screen then appends at most
 * one value column and names the add, update and delete dialogs. The line code matters only to
 * `prod01a`, where it decides the header of the last column and the update dialog.
 */
#include "MaterialLists.h"

#include "base/ProductLine.h"

#include <QCoreApplication>

namespace catalogue {

namespace {

using Column = ListColumn<MaterialRow>;

// Columns 1 to 9, shared by every member.
std::vector<Column> commonColumns() {
    // A column keeps bare pointers to its field name and header, so both must outlive it, as
    // string literals do. QT_TRANSLATE_NOOP only marks a text for extraction; translating it is
    // left to the code that shows it.
    return {
        textColumn("Code", QT_TRANSLATE_NOOP("MaterialList", "Material No."), &MaterialRow::code),
        textColumn("Name", QT_TRANSLATE_NOOP("MaterialList", "Description"), &MaterialRow::name),
        numberColumn("c", QT_TRANSLATE_NOOP("MaterialList", "C Value"), CellFormat::Short,
                     &MaterialRow::c),
        numberColumn("alsp", QT_TRANSLATE_NOOP("MaterialList", "ALSP"), CellFormat::Short,
                     &MaterialRow::alsp),
        numberColumn("prsp", QT_TRANSLATE_NOOP("MaterialList", "PRSP"), CellFormat::Full,
                     &MaterialRow::prsp),
        numberColumn("ma", QT_TRANSLATE_NOOP("MaterialList", "MA Value"), CellFormat::Short,
                     &MaterialRow::ma),
        numberColumn("F", QT_TRANSLATE_NOOP("MaterialList", "F Value"), CellFormat::Full,
                     &MaterialRow::F),
        numberColumn("re", QT_TRANSLATE_NOOP("MaterialList", "RE"), CellFormat::Short,
                     &MaterialRow::re),
        numberColumn("resc", QT_TRANSLATE_NOOP("MaterialList", "RESC"), CellFormat::Short,
                     &MaterialRow::resc),
    };
}

const QString edit = QStringLiteral("prod01_edit");
const QString editEew = QStringLiteral("prod01_edit_eew");

} // namespace

const QStringList &materialListScreens() {
    // Each name here needs its own branch in `materialList`, which returns nothing for a name it
    // does not compare with.
    static const QStringList names{QStringLiteral("prod01a"), QStringLiteral("prod01b"),
                                   QStringLiteral("prod0105")};
    return names;
}

std::optional<MaterialListConfig> materialList(const QString &screen, const QString &mno) {
    MaterialListConfig config;
    config.screen = screen;
    config.columns = commonColumns();
    config.priceScreen = QStringLiteral("prod_price");
    if (screen == QLatin1String("prod01a")) {
        // Line 21 keeps the English header in both languages.
        const bool line21 = productline::of(mno).twoComponent;
        Column oh = numberColumn("ohvalue",
                                 line21 ? "OHvalue" : QT_TRANSLATE_NOOP("MaterialList", "OH value"),
                                 CellFormat::Wide, &MaterialRow::ohvalue);
        oh.keepEnglish = line21;
        config.columns.push_back(oh);
        config.addDialog = edit;
        // On a two-component line only the update opens the EEW dialog; add and delete stay with
        // `prod01_edit`.
        config.updateDialog = line21 ? editEew : edit;
        config.deleteDialog = edit;
    } else if (screen == QLatin1String("prod01b")) {
        Column eew = numberColumn("eew", QT_TRANSLATE_NOOP("MaterialList", "EEW"), CellFormat::Wide,
                                  &MaterialRow::eew);
        // Without this flag an EEW of 0, which means infinite, would show as the number "0.0000".
        eew.infiniteAtZero = true;
        config.columns.push_back(eew);
        config.addDialog = editEew;
        config.updateDialog = editEew;
        config.deleteDialog = editEew;
    } else if (screen == QLatin1String("prod0105")) {
        // The OH value is held in the rows but not shown.
        config.addDialog = edit;
        config.updateDialog = edit;
        config.deleteDialog = edit;
    } else {
        // The columns and price screen filled in above are dropped with `config`.
        return std::nullopt;
    }
    return config;
}

} // namespace catalogue

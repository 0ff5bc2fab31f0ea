#include "MaterialLists.h"

#include <QCoreApplication>

namespace catalogue {

namespace {

using Column = ListColumn<MaterialRow>;

Column text(const char *field, const char *header, QString MaterialRow::*member) {
    Column c;
    c.field = field;
    c.header = header;
    c.text = member;
    return c;
}

Column number(const char *field, const char *header, CellFormat format,
              double MaterialRow::*member) {
    Column c;
    c.field = field;
    c.header = header;
    c.format = format;
    c.number = member;
    return c;
}

// Columns 1 to 9, shared by every member.
std::vector<Column> commonColumns() {
    return {
        text("Code", QT_TRANSLATE_NOOP("MaterialList", "Material No."), &MaterialRow::code),
        text("Name", QT_TRANSLATE_NOOP("MaterialList", "Description"), &MaterialRow::name),
        number("c", QT_TRANSLATE_NOOP("MaterialList", "C Value"), CellFormat::Short,
               &MaterialRow::c),
        number("alsp", QT_TRANSLATE_NOOP("MaterialList", "ALSP"), CellFormat::Short,
               &MaterialRow::alsp),
        number("prsp", QT_TRANSLATE_NOOP("MaterialList", "PRSP"), CellFormat::Full,
               &MaterialRow::prsp),
        number("ma", QT_TRANSLATE_NOOP("MaterialList", "MA Value"), CellFormat::Short,
               &MaterialRow::ma),
        number("F", QT_TRANSLATE_NOOP("MaterialList", "F Value"), CellFormat::Full,
               &MaterialRow::F),
        number("re", QT_TRANSLATE_NOOP("MaterialList", "RE"), CellFormat::Short, &MaterialRow::re),
        number("resc", QT_TRANSLATE_NOOP("MaterialList", "RESC"), CellFormat::Short,
               &MaterialRow::resc),
    };
}

const QString edit = QStringLiteral("prod01_edit");
const QString editEew = QStringLiteral("prod01_edit_eew");

} // namespace

const QStringList &materialListScreens() {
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
        const bool line21 = mno == QLatin1String("21");
        Column oh =
            number("ohvalue", line21 ? "OHvalue" : QT_TRANSLATE_NOOP("MaterialList", "OH value"),
                   CellFormat::Wide, &MaterialRow::ohvalue);
        oh.keepEnglish = line21;
        config.columns.push_back(oh);
        config.addDialog = edit;
        config.updateDialog = line21 ? editEew : edit;
        config.deleteDialog = edit;
    } else if (screen == QLatin1String("prod01b")) {
        Column eew = number("eew", QT_TRANSLATE_NOOP("MaterialList", "EEW"), CellFormat::Wide,
                            &MaterialRow::eew);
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
        return std::nullopt;
    }
    return config;
}

} // namespace catalogue

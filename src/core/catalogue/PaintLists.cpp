#include "PaintLists.h"

#include <QCoreApplication>

namespace catalogue {

namespace {

using Column = ListColumn<PaintRow>;

Column text(const char *field, const char *header, QString PaintRow::*member) {
    Column c;
    c.field = field;
    c.header = header;
    c.text = member;
    return c;
}

Column number(const char *field, const char *header, CellFormat format, double PaintRow::*member) {
    Column c;
    c.field = field;
    c.header = header;
    c.format = format;
    c.number = member;
    return c;
}

// Columns 1 to 8, shared by every member.
std::vector<Column> commonColumns() {
    return {
        text("Code", QT_TRANSLATE_NOOP("PaintList", "Material No."), &PaintRow::code),
        text("Name", QT_TRANSLATE_NOOP("PaintList", "Description"), &PaintRow::name),
        number("csp", QT_TRANSLATE_NOOP("PaintList", "CSP"), CellFormat::Short, &PaintRow::csp),
        number("sisp", QT_TRANSLATE_NOOP("PaintList", "ALSP"), CellFormat::Short, &PaintRow::sisp),
        number("prsp", QT_TRANSLATE_NOOP("PaintList", "PRSP"), CellFormat::Short, &PaintRow::prsp),
        number("masp", QT_TRANSLATE_NOOP("PaintList", "MASP"), CellFormat::Full, &PaintRow::masp),
        number("fsp", QT_TRANSLATE_NOOP("PaintList", "FSP"), CellFormat::Short, &PaintRow::fsp),
        number("pa_resc", QT_TRANSLATE_NOOP("PaintList", "RESC"), CellFormat::Short,
               &PaintRow::paResc),
    };
}

Column ohValue() {
    return number("pa_ohvalue", QT_TRANSLATE_NOOP("PaintList", "OHvalue"), CellFormat::Wide,
                  &PaintRow::paOhvalue);
}

} // namespace

const QStringList &paintListScreens() {
    static const QStringList names{QStringLiteral("prod101a"), QStringLiteral("prod101b"),
                                   QStringLiteral("prod101c"), QStringLiteral("prod10105")};
    return names;
}

std::optional<PaintListConfig> paintList(const QString &screen, const QString &mno) {
    PaintListConfig config;
    config.screen = screen;
    config.columns = commonColumns();
    config.editDialog = QStringLiteral("prod101c_edit");
    config.priceScreen = mno == QLatin1String("02") || mno == QLatin1String("05")
                             ? QStringLiteral("prod1_price_2_5")
                             : QStringLiteral("prod1_price");
    if (screen == QLatin1String("prod101a")) {
        config.columns.push_back(ohValue());
    } else if (screen == QLatin1String("prod101b")) {
        Column eew = number("pa_eew", QT_TRANSLATE_NOOP("PaintList", "EEW"), CellFormat::Wide,
                            &PaintRow::paEew);
        eew.infiniteAtZero = true;
        config.columns.push_back(eew);
    } else if (screen == QLatin1String("prod101c")) {
        config.columns.push_back(ohValue());
        Column pahd = number("pahd", "PAHD", CellFormat::Full, &PaintRow::pahd);
        pahd.keepEnglish = true;
        config.columns.push_back(pahd);
    } else if (screen != QLatin1String("prod10105")) {
        return std::nullopt;
    }
    return config;
}

} // namespace catalogue

/*
 * Describes one paint list for a named screen: its value columns, its edit dialog and the price
 * form to open. paintList() starts from the common columns and appends those of the named member,
 * so push order is display order. The accepted names stand both in paintListScreens() and in the
 * comparisons of paintList(), so a new member has to be entered in both.
 */
#include "PaintLists.h"

#include "base/ProductLine.h"

#include <QCoreApplication>

namespace catalogue {

namespace {

using Column = ListColumn<PaintRow>;

// Columns 1 to 8, shared by every member.
std::vector<Column> commonColumns() {
    return {
        textColumn("Code", QT_TRANSLATE_NOOP("PaintList", "Material No."), &PaintRow::code),
        textColumn("Name", QT_TRANSLATE_NOOP("PaintList", "Description"), &PaintRow::name),
        numberColumn("csp", QT_TRANSLATE_NOOP("PaintList", "CSP"), CellFormat::Short,
                     &PaintRow::csp),
        numberColumn("sisp", QT_TRANSLATE_NOOP("PaintList", "ALSP"), CellFormat::Short,
                     &PaintRow::sisp),
        numberColumn("prsp", QT_TRANSLATE_NOOP("PaintList", "PRSP"), CellFormat::Short,
                     &PaintRow::prsp),
        numberColumn("masp", QT_TRANSLATE_NOOP("PaintList", "MASP"), CellFormat::Full,
                     &PaintRow::masp),
        numberColumn("fsp", QT_TRANSLATE_NOOP("PaintList", "FSP"), CellFormat::Short,
                     &PaintRow::fsp),
        numberColumn("pa_resc", QT_TRANSLATE_NOOP("PaintList", "RESC"), CellFormat::Short,
                     &PaintRow::paResc),
    };
}

Column ohValue() {
    return numberColumn("pa_ohvalue", QT_TRANSLATE_NOOP("PaintList", "OHvalue"), CellFormat::Wide,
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
    // The price form depends on the line mno alone, not on the screen.
    config.priceScreen = productline::of(mno).paintPriceForm;
    if (screen == QLatin1String("prod101a")) {
        config.columns.push_back(ohValue());
    } else if (screen == QLatin1String("prod101b")) {
        Column eew = numberColumn("pa_eew", QT_TRANSLATE_NOOP("PaintList", "EEW"), CellFormat::Wide,
                                  &PaintRow::paEew);
        // The flag goes on before push_back, which stores a copy; a later change to eew would not
        // reach the config.
        eew.infiniteAtZero = true;
        config.columns.push_back(eew);
    } else if (screen == QLatin1String("prod101c")) {
        config.columns.push_back(ohValue());
        // Unlike the other headings, this one is not marked with QT_TRANSLATE_NOOP, so it adds no
        // text to the translation context.
        Column pahd = numberColumn("pahd", "PAHD", CellFormat::Full, &PaintRow::pahd);
        pahd.keepEnglish = true;
        config.columns.push_back(pahd);
    } else if (screen != QLatin1String("prod10105")) {
        // prod10105 passes with the eight common columns alone. The comparisons are
        // case-sensitive, so "PROD101A" ends here and the config filled so far is dropped.
        return std::nullopt;
    }
    return config;
}

} // namespace catalogue

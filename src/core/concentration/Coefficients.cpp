/*
 * Fetches a line's coefficients by code and arranges them for one finish. fetchCoefficients fills
 * the map that finishCoefficients then reads, and a code without a value stays recognisable in
 * both.
 */
#include "Coefficients.h"

#include "data/ServerLink.h"

#include <QVariantList>

namespace concentration {

// Each code adds three placeholders, so two codes need six parameters, bound code by code in the
// same order as the columns.
QString coefficientStatement(const QStringList &codes) {
    QStringList columns;
    for (const QString &code : codes)
        columns << QStringLiteral("dbo.density_refn(?, ?, ?) as \"%1\"").arg(code);
    return QStringLiteral("select ") + columns.join(QStringLiteral(", "));
}

bool fetchCoefficients(ServerLink &server, const LineConfig &line, const QString &mno,
                       const QString &sno, CoefficientValues &values) {
    values.clear();
    bool ok = true;
    for (const QStringList &codes : line.statements) {
        QVariantList params;
        for (const QString &code : codes)
            params << mno << sno << code;
        const std::optional<ResultSet> rs = server.select(coefficientStatement(codes), params);
        if (!rs) {
            ok = false;
            // The remaining statements still run, so after a false return the map may hold part of
            // the values.
            continue;
        }
        for (const QString &code : codes)
            if (!rs->isEmpty() && rs->hasColumn(code) && !rs->isNull(0, code))
                values.insert(code, rs->number(0, code));
    }
    return ok;
}

std::vector<std::optional<double>> finishCoefficients(const LineConfig &line, bool solid,
                                                      const CoefficientValues &values) {
    std::vector<std::optional<double>> k;
    for (const QString &code : line.codes(solid)) {
        if (values.contains(code))
            k.emplace_back(values.value(code));
        else
            k.emplace_back(std::nullopt);
    }
    return k;
}

} // namespace concentration

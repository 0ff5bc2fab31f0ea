/*
 * Finds the formula's own series in the session, and from it the curing agent; the product name
 * comes from the hand-over values.
 */
#include "FormulaSeries.h"

#include "session/Session.h"

#include <QCoreApplication>

namespace line21 {

const SeriesRow *formulaSeries(const Session &session) {
    const QString &sno = session.handOver.publicSno;
    if (!sno.trimmed().isEmpty()) {
        for (const SeriesRow &s : session.tempSecondary) {
            // The pointer refers into tempSecondary and must not outlive a reload of that vector.
            if (tables::sameKey(s.sno, sno))
                return &s;
        }
    }
    return session.series();
}

formula::equivalent::CuringAgent curingAgent(const Session &session) {
    return formula::equivalent::curingAgent(formulaSeries(session));
}

QString productName(const Session &session) {
    const QString name = session.handOver.publicFormula.trimmed();
    return name.isEmpty() ? QCoreApplication::translate("volume", "PU paint") : name;
}

} // namespace line21

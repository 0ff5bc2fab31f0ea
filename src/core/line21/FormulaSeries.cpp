/*
 * Finds the series row that belongs to the handed-over formula and supplies its curing agent and
 * product name. curingAgent() goes through formulaSeries(), so with neither a match nor a current
 * row it returns a default-constructed agent.
 */
#include "FormulaSeries.h"

#include "frame/Session.h"

#include <QCoreApplication>

namespace line21 {

const SeriesRow *formulaSeries(const Session &session) {
    const QString &sno = session.handOver.publicSno;
    if (!sno.trimmed().isEmpty()) {
        for (const SeriesRow &s : session.tempSecondary) {
            // The first match wins; the pointer refers into tempSecondary and lasts until that
            // table is reloaded.
            if (formula::sameKey(s.sno, sno))
                return &s;
        }
    }
    return session.series();
}

equivalent::CuringAgent curingAgent(const Session &session) {
    equivalent::CuringAgent agent;
    if (const SeriesRow *s = formulaSeries(session)) {
        agent.hCode = s->hCode;
        agent.hName = s->hName;
        agent.hdnco = s->hHdnco;
        agent.puhd = s->hPuhd;
        agent.ephd = s->ephd;
        agent.hdew = s->hdew;
        agent.er = s->er;
    }
    return agent;
}

QString productName(const Session &session) {
    const QString name = session.handOver.publicFormula.trimmed();
    return name.isEmpty() ? QCoreApplication::translate("volume", "PU paint") : name;
}

} // namespace line21

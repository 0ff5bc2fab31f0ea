#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace concentration {

// How a line computes its concentrations.
enum class Variant {
    CuringAgent, // lines 04 and 08: binder with the series' curing-agent ratio
    ResinOnly,   // line 05: resin solids only
    ThirdResin,  // lines 06, 07 and 10: third resin, main resin's own curing-agent ratio
};

// Which series value is the paint : curing-agent ratio: on a CuringAgent line
// the ratio H of the whole binder, on a ThirdResin line that of the pastes.
enum class SeriesRatio { Pu, Ep };

// What a concentration screen of lines 04 to 10 does differently per line.
struct LineConfig {
    QString mno;
    QString screen; // registered screen name
    Variant variant = Variant::CuringAgent;
    SeriesRatio ratio = SeriesRatio::Pu;
    bool finishSelectable = false;
    // The coefficient statements in the order they run, each a list of codes
    // (one column per code).
    std::vector<QStringList> statements;
    // The codes K1, K2, ... of each finish.
    QStringList solidCodes;
    QStringList metallicCodes;
    // The Metallic panels are named prefix + 1 ... 6 inside their container.
    QString metallicPanelPrefix = QStringLiteral("c");

    const QStringList &codes(bool solid) const { return solid ? solidCodes : metallicCodes; }
};

// The configuration of a line, or nullptr when the line has no such screen.
const LineConfig *lineConfig(const QString &mno);
// Every configured line.
const std::vector<LineConfig> &lineConfigs();

} // namespace concentration

#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace concentration {

// How a line computes its concentrations.
enum class Variant {
    CuringAgent, // lines 04 and 08: binder with the series' curing-agent ratio
    ResinOnly,   // line 05: resin solids only
    ThirdResin,  // line 07: third resin, main resin's own curing-agent ratio
};

// Which series value is the curing-agent ratio H of a CuringAgent line.
enum class SeriesRatio { Pu, Ep };

// What a concentration screen of lines 04 to 08 does differently per line.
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

    const QStringList &codes(bool solid) const { return solid ? solidCodes : metallicCodes; }
};

// The configuration of a line, or nullptr when the line has no such screen.
const LineConfig *lineConfig(const QString &mno);
// Every configured line.
const std::vector<LineConfig> &lineConfigs();

} // namespace concentration

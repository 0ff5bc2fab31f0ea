#include "Dispatch.h"

#include <QStringList>

namespace dispatch {

QString mainScreenTarget(int tile, const QString &mno) {
    const auto in = [&mno](std::initializer_list<const char *> codes) {
        for (const char *c : codes) {
            if (mno == QLatin1String(c))
                return true;
        }
        return false;
    };
    switch (tile) {
    case Materials:
        if (in({"04", "07", "21"}))
            return QStringLiteral("prod01a");
        if (in({"05"}))
            return QStringLiteral("prod0105");
        if (in({"06", "08", "09", "10"}))
            return QStringLiteral("prod01b");
        return {};
    case Paints:
        if (in({"04", "07"}))
            return QStringLiteral("prod101a");
        if (in({"05"}))
            return QStringLiteral("prod10105");
        if (in({"06", "08", "09", "10"}))
            return QStringLiteral("prod101b");
        if (in({"21"}))
            return QStringLiteral("prod101c");
        return {};
    case InputData:
        return QStringLiteral("input1");
    default:
        return {};
    }
}

} // namespace dispatch

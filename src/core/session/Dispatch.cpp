/*
 * Maps a main-screen tile to a screen name; the two list screens depend on the product line, input
 * does not.
 */
#include "Dispatch.h"

#include "base/ProductLine.h"

namespace session::dispatch {

QString mainScreenTarget(int tile, const QString &mno) {
    switch (tile) {
    case Materials:
        return productline::of(mno).materialList;
    case Paints:
        return productline::of(mno).paintList;
    case InputData:
        return QStringLiteral("input1");
    default:
        return {};
    }
}

} // namespace session::dispatch

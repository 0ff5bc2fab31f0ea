/*
 * Resolves the current series index; the pointer lasts until tempSecondary is changed.
 */
#include "Session.h"

const SeriesRow *Session::series() const {
    if (currentSeries < 0 || currentSeries >= static_cast<int>(tempSecondary.size()))
        return nullptr;
    return &tempSecondary[static_cast<size_t>(currentSeries)];
}

/*
 * Gives a concentration model its report layout by the session's language.
 */
#include "ConcentrationModel.h"

#include "ConcentrationReport.h"

namespace concentration {

QString ConcentrationModel::layout(const Session &session) const {
    return layoutName(session);
}

} // namespace concentration

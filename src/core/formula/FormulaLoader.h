#pragma once

#include <QString>

class LocalTables;
class Session;

namespace formula {

// Whether raw materials of this line carry their epoxy equivalent weight (the
// lines with an EP equivalent check, ProductLine::materialsCarryEew) instead
// of their OH value.
bool takesEew(const QString &mno);

// Loads the working formula `temp99`, the entry tables and the two category
// lists of a line, series and finish (1 Solid, 2 Metallic) into the session,
// replacing whatever they held, and makes the series current.
//
// The materials of every category are read in one statement and split by
// category here, and the pastes likewise, so opening costs the same few round
// trips however many categories the workstation and the account have. Returns
// false when a statement failed (the server link has reported it); the
// tables then hold what could be read.
bool load(Session &session, const LocalTables &local, const QString &mno, const QString &sno,
          int sm);

} // namespace formula

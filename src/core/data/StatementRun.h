#pragma once

#include "ServerLink.h"

#include <QString>
#include <QVariantList>

class QSqlDatabase;

// What runs on the connection's thread for one request: a statement with its
// values bound (by the Qt driver, or by the program itself as national text),
// its rows read, and after a failure the rollback and the check whether the
// connection still answers.
namespace serverlink {

// What a request run on the worker gives back.
struct StatementResult {
    bool alive = true; // after a failure: the connection still answers
    QString detail;
    QString sqlState;
    ServerLink::Outcome outcome;
};

// A statement, on the worker. `national`: the program binds every value
// itself, texts as national text; otherwise the Qt driver binds them.
void runStatement(QSqlDatabase &db, const QString &sql, const QVariantList &params,
                  ServerLink::Want want, bool national, bool inTransaction,
                  StatementResult &result);

// The outcome of one of the driver's transaction calls, on the worker. A
// commit that failed is rolled back.
void endCall(QSqlDatabase &db, bool ok, bool rollbackOnFailure, StatementResult &result);

} // namespace serverlink

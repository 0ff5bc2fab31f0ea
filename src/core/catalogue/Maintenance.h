#pragma once

#include "CatalogueFields.h"
#include "CatalogueRows.h"
#include "base/ProductLine.h"
#include "data/ServerLink.h"

#include <QString>

#include <optional>
#include <vector>

struct SeriesRow;

// The writes of the material and paint maintenance dialogs. Each user action
// is one server transaction: its code check and its write either both hold or
// nothing changes. The check is the program's own: inside the transaction it
// takes the account's lock on the new code before it counts the rows holding
// it, so two workstations adding one code take turns and the second finds
// the first one's row. A row is addressed by its category and code (a code
// may stand in two categories in data kept elsewhere), and a change or
// deletion must touch exactly that one row. Codes are stored and compared
// without trailing blanks and nothing else, letter case significant, on
// every server whatever its collation.
namespace catalogue::maintenance {

// Which column the material dialogs' OH/EEW box stands for, by line code (the
// line table's `materialValue`).
using catalogue::ValueColumn;
ValueColumn materialValueColumn(const QString &mno);

// A typed code as it is stored: trailing blanks dropped.
QString storedCode(const QString &typed);

enum class Outcome {
    Done,
    Duplicate,    // another material or paint of the account holds the code
    Missing,      // the row is no longer on the server
    Ambiguous,    // more than one row answers to the row's category and code
    NotANumber,   // a value is not a finite number: nothing was sent
    NulCharacter, // a text holds a NUL character: nothing was sent
    TooLong,      // a text is longer than the server's column holds
    Failed,       // the server refused or could not be reached: see `error`
};
struct Result {
    Outcome outcome = Outcome::Failed;
    ServerError error; // for Failed
};

// The account's row of `category` and `code`; nothing when there is none (or
// the read failed).
std::optional<MaterialRow> findMaterial(ServerLink &server, const QString &category,
                                        const QString &code);
std::optional<PaintRow> findPaint(ServerLink &server, const QString &category, const QString &code);

// Whether a raw material or a paint of the account holds `code`; nothing when
// the read failed.
std::optional<bool> codeTaken(ServerLink &server, const QString &code);

// `row.category` is the category the row is written with. `old` is the row as
// read when the dialog opened: the one row that is changed or deleted.
Result addMaterial(ServerLink &server, const MaterialRow &row, ValueColumn column);
Result changeMaterial(ServerLink &server, const MaterialRow &old, const MaterialRow &row,
                      ValueColumn column);
Result deleteMaterial(ServerLink &server, const MaterialRow &old);

Result addPaint(ServerLink &server, const PaintRow &row);
Result changePaint(ServerLink &server, const PaintRow &old, const PaintRow &row);
Result deletePaint(ServerLink &server, const PaintRow &old);

// The paint dialog's PAHD check: above 0 and at most the bound.
enum class PahdCheck { Ok, NotPositive, AboveBound };
PahdCheck checkPahd(double pahd, double bound);
// The largest value the PAHD box holds (mask "999,999.9999").
inline constexpr double pahdFieldMax = 999999.9999;
// The PAHD bound: the greatest paint : curing-agent ratio (`h_puhd`) among the
// series of the user's line; the box's own largest value when no series has
// one (lines without a PU curing agent).
double pahdBound(const std::vector<SeriesRow> &series);

} // namespace catalogue::maintenance

#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

class QTemporaryDir;
class QWidget;

// What the server tests need of the stand-in that the test fixture started.
namespace testsupport {

// Socket folder of the stand-in; fails the test when the fixture did not run.
QString standinSocket();
// A fresh workstation folder whose `ip` points Line1 at the stand-in and
// Line2 at `line2Server` (a server that does not exist, unless given).
// Also creates every other local table and fills the material categories.
bool makeWorkstation(const QString &folder, const QString &line2Server = QString());
// Fills `category` and `category_solid` of a workstation folder with the
// demo categories.
bool seedCategories(const QString &folder);
// The text of a PDF as `pdftotext -layout` reads it (empty when it cannot).
QString pdfText(const QString &path);
// The words of a PDF with their boxes, as `pdftotext -bbox` finds them: per
// page, in millimetres from the page's top left corner. Nothing when it
// cannot read the file.
struct PdfWord {
    QRectF box;
    QString text;
};
std::optional<std::vector<std::vector<PdfWord>>> pdfWords(const QString &path);

// Switches the C library to a German locale, whose decimal separator is a
// comma, as a desktop session would (Qt sets the C library's locale from the
// desktop). The locale is generated with localedef into a private folder
// (ADJUST_TEST_LOCPATH, else a temporary one) on first use. Returns false,
// with the reason in `why`, when it cannot be made or does not write commas.
bool useDecimalCommaLocale(QString *why = nullptr);
// Back to the C locale.
void useCLocale();
// Whether the test runs under the decimal-comma locale (ADJUST_DECIMAL_COMMA
// is set: the same test executable is registered a second time so).
bool decimalCommaRequested();

// Guards the tests that wait on modal windows. When one modal window stays
// the active one for `limitMs` (a regression left it open, or the callback
// meant to close it failed), the watchdog fails the running test naming the
// window and closes every modal window, innermost first, so that the waiting
// handlers return and the test ends within seconds instead of hanging until
// the test runner's time limit. Keep one as a member of the test object.
class ModalWatchdog {
public:
    // Receives the names of the windows closed (the default fails the test).
    using Report = std::function<void(const QString &windows)>;
    explicit ModalWatchdog(int limitMs = 5000, Report report = {});
    ModalWatchdog(const ModalWatchdog &) = delete;
    ModalWatchdog &operator=(const ModalWatchdog &) = delete;

private:
    void look();

    int limitMs_;
    Report report_;
    QTimer timer_;
    QPointer<QWidget> watched_;
    QElapsedTimer since_;
};

// Whether a window shows an empty title. Qt shows the program's name for a
// title that is empty, so such a title must be blank without being empty.
bool showsEmptyTitle(const QWidget *window);

} // namespace testsupport

#include <QtTest>
class TestReport : public QObject {
    Q_OBJECT
};
QTEST_MAIN(TestReport)
#include "test_report.moc"

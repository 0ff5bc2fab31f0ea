// A second program on the server, for the race tests: logs in as the given
// account and adds the raw material of each code read from stdin, as the
// material dialog does, answering one line per code:
//   done | duplicate | failed <why>
// It says "ready" once connected. Before each add it waits at a barrier, a
// shared advisory lock on key 1 that the test holds until every program
// waits there, so that the programs start their adds at the same moment.
//   code_race SOCKET DATABASE ACCOUNT PASSWORD
#include "catalogue/Maintenance.h"
#include "data/ServerLink.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc != 5)
        return 2;
    ServerLink link(QStringLiteral("race"));
    if (link.connect(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                     QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4])) <= 0) {
        std::cout << "failed connect" << std::endl;
        return 1;
    }
    std::cout << "ready" << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
        MaterialRow row;
        row.category = QStringLiteral("PIGMENT");
        row.code = QString::fromStdString(line);
        row.name = QStringLiteral("Raced");
        if (!link.select(QStringLiteral("SELECT pg_advisory_lock_shared(1)::text")) ||
            !link.select(QStringLiteral("SELECT pg_advisory_unlock_shared(1)"))) {
            std::cout << "failed barrier" << std::endl;
            continue;
        }
        const catalogue::maintenance::Result r = catalogue::maintenance::addMaterial(
            link, row, catalogue::maintenance::ValueColumn::OhValue);
        switch (r.outcome) {
        case catalogue::maintenance::Outcome::Done:
            std::cout << "done" << std::endl;
            break;
        case catalogue::maintenance::Outcome::Duplicate:
            std::cout << "duplicate" << std::endl;
            break;
        default:
            std::cout << "failed " << static_cast<int>(r.outcome) << " "
                      << r.error.detail.toStdString() << std::endl;
            break;
        }
    }
    link.disconnectAll();
    return 0;
}

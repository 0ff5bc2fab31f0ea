#pragma once

#include <QString>
#include <QVariantList>

// What the print preview `print_preview` is opened with: the name of the
// layout that prints the report rows `Print`. The registry hands it as a
// positional list; this struct is the one place that knows the order.
struct PreviewArgs {
    QString layout;

    static PreviewArgs fromList(const QVariantList &list);
    QVariantList toList() const;
    bool operator==(const PreviewArgs &) const = default;
};

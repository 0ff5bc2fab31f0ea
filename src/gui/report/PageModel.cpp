/*
 * Turns the positioned texts of a rendered report into plain text in reading order, page after
 * page.
 */
#include "PageModel.h"

#include <algorithm>

namespace report {

QStringList Page::lines() const {
    std::vector<const TextItem *> order;
    for (const TextItem &item : texts)
        order.push_back(&item);
    // Tops are compared exactly, so texts at 10.0 and 10.1 count as different rows. Texts at the
    // same position keep their insertion order.
    std::stable_sort(order.begin(), order.end(), [](const TextItem *a, const TextItem *b) {
        if (a->rect.top() != b->rect.top())
            return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    QStringList out;
    for (const TextItem *item : order)
        out << item->text;
    return out;
}

QString Document::text() const {
    QStringList out;
    for (const Page &page : pages)
        out << page.lines();
    return out.join(u'\n');
}

} // namespace report

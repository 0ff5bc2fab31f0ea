/*
 * Keeps one opener per name; adding a name again replaces its opener, and opening calls it
 * directly.
 */
#include "ScreenRegistry.h"

void ScreenRegistry::add(const QString &name, Opener opener) {
    openers_.insert(name, std::move(opener));
}

QVariant ScreenRegistry::open(const QString &name, QWidget *parent,
                              const QVariantList &args) const {
    const auto it = openers_.constFind(name);
    if (it == openers_.cend())
        return {};
    return (*it)(parent, args);
}

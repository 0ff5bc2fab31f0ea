#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>

class QWidget;

// The screens a handler can open, by their names (`input1`, `prod01a`, ...).
// A handler asks for a screen by name with positional values; screens that are
// not part of this build are simply not registered and open nothing.
class ScreenRegistry {
public:
    using Opener = std::function<QVariant(QWidget *parent, const QVariantList &args)>;

    void add(const QString &name, Opener opener);
    bool has(const QString &name) const { return openers_.contains(name); }
    // Opens the named screen and returns what it returns; an invalid value when
    // no such screen is registered.
    QVariant open(const QString &name, QWidget *parent, const QVariantList &args = {}) const;

private:
    QHash<QString, Opener> openers_;
};

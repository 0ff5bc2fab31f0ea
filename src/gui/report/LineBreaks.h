#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace report {

// Breaks one paragraph (no line breaks in it) into lines no wider than
// `width`, as `measure` measures a text. Lines break where a reader expects
// them: at spaces, between Chinese characters, and in a formula between its
// terms (after a "+" or "="). Only a term wider than a whole line is broken
// inside, next to one of its operators or brackets; a number is broken only
// when it alone is wider than a line.
QStringList breakLines(const QString &paragraph, double width,
                       const std::function<double(const QString &)> &measure);

} // namespace report

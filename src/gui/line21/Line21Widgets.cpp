/*
 * Shared building blocks of the line-21 screens: the series values their reports print, and the
 * framed panel and number fields they are laid out with. Every widget is created under the parent
 * the caller passes, so Qt deletes it with that parent.
 */
#include "Line21Widgets.h"

#include "base/Numeric.h"
#include "frame/NumberBox.h"
#include "line21/FormulaSeries.h"
#include "session/Session.h"

#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QVBoxLayout>

namespace line21 {

QVariantMap formulaSeriesValues(const Session &session) {
    QVariantMap v;
    const HandOver &h = session.handOver;
    // A handed-over line of nothing but spaces counts as none, and the session's own line stands
    // in; any other text is passed on untrimmed.
    v.insert("mno", h.publicMno.trimmed().isEmpty() ? session.line() : h.publicMno);
    const SeriesRow *series = formulaSeries(session);
    v.insert("sno", series ? series->sno : h.publicSno);
    v.insert("sname", series ? series->sname : QString());
    return v;
}

// The panel comes back without a layout, so the caller sets its own on it.
QWidget *framedBody(QDialog *dialog) {
    auto *outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("body"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Plain);
    outer->addWidget(frame);
    return frame;
}

NumberBox *numberBox(const QString &name, QWidget *parent) {
    auto *box = new NumberBox(-999.9999, 999.9999, 4, parent);
    box->setObjectName(name);
    box->setBlankZero(true);
    box->setMaximumWidth(140);
    return box;
}

QLineEdit *shownBox(const QString &name, QWidget *parent) {
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setEnabled(false);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(140);
    return box;
}

void showValue(QLineEdit *box, double value) {
    box->setText(value == 0 ? QString() : num::fixed(value, 1, 4).trimmed());
}

QLineEdit *hiddenBox(const QString &name, double value, QWidget *parent) {
    QLineEdit *box = shownBox(name, parent);
    // Hidden explicitly, since a child that is not would appear together with its parent.
    box->hide();
    showValue(box, value);
    return box;
}

} // namespace line21

/*
 * Supplies what the line-21 windows share: the values that identify the formula, and a bordered
 * panel to build on.
 */
#include "Line21Screens.h"

#include "frame/Session.h"
#include "line21/FormulaSeries.h"

#include <QDialog>
#include <QFrame>
#include <QVBoxLayout>

namespace line21 {

QVariantMap formulaSeriesValues(const Session &session) {
    QVariantMap v;
    const HandOver &h = session.handOver;
    // A blank line in the hand-over falls back to the session's own line.
    v.insert("mno", h.publicMno.trimmed().isEmpty() ? session.line() : h.publicMno);
    const SeriesRow *series = formulaSeries(session);
    v.insert("sno", series ? series->sno : h.publicSno);
    v.insert("sname", series ? series->sname : QString());
    return v;
}

QWidget *framedBody(QDialog *dialog) {
    auto *outer = new QVBoxLayout(dialog);
    // Without margins the border runs along the window's very edge.
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("body"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Plain);
    outer->addWidget(frame);
    // The dialog's own layout is now taken; callers lay out their widgets on this frame.
    return frame;
}

} // namespace line21

#pragma once

#include "frame/Screen.h"

#include <QStringList>
#include <QVariant>

class QTableWidget;
class Session;

// The formula picker `formula`: the names saved for a line, series and finish,
// each with Load (returns the name) and Delete (asks, then deletes). Exit
// returns 0. It works on the formula store the input screen holds.
class FormulaPicker : public Screen {
    Q_OBJECT
public:
    FormulaPicker(Session &session, const QString &mno, const QString &sno, int sm,
                  QWidget *parent = nullptr);

    // The chosen name (a text), or the number 0 when none was chosen.
    QVariant picked() const { return picked_; }
    const QStringList &sqlformula() const { return sqlformula_; }

    void loadRow(int row);
    void deleteRow(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fillList();

    Session &session_;
    QString mno_;
    QString sno_;
    int sm_;
    QStringList sqlformula_;
    QVariant picked_ = 0;
    QTableWidget *list_;
};

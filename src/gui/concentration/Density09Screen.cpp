#include "Density09Screen.h"

#include "ConcentrationArgs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Density09Screen::Density09Screen(const QVariantList &args, QWidget *parent)
    : Screen(parent, Placement::Centred) {
    setObjectName(QStringLiteral("density09"));
    setWindowTitle(tr("Concentration"));

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(24, 18, 24, 14);
    auto *note = new QLabel(tr("The concentration correction of line 09 is not part of this "
                               "program: nothing is computed or changed here."),
                            this);
    note->setObjectName(QStringLiteral("note"));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    // The wrapped note needs a width of its own, or the layout could squeeze it into a tall,
    // narrow column.
    note->setMinimumWidth(460);
    root->addWidget(note);

    // What the input screen handed over, shown read-only.
    auto *form = new QFormLayout;
    const auto shown = [this, form](const char *name, const QString &label, const QString &text) {
        auto *box = new QLineEdit(text, this);
        box->setObjectName(QString::fromLatin1(name));
        box->setReadOnly(true);
        // Read-only boxes would still be Tab stops; without focus the keyboard goes past them.
        box->setFocusPolicy(Qt::NoFocus);
        form->addRow(label, box);
    };
    const ConcentrationArgs opened = ConcentrationArgs::fromList(args);
    // A finish other than 1 or 2 is not forced to either name: 0, for instance, leaves the box
    // blank.
    const int sm = opened.sm;
    shown("mno", tr("Line"), opened.mno);
    shown("sno", tr("Series code"), opened.sno);
    shown("sname", tr("Series"), opened.sname);
    // The finish names read the same in every language.
    shown("sm", tr("Finish"),
          sm == 1 ? QStringLiteral("Solid") : (sm == 2 ? QStringLiteral("Metallic") : QString()));
    shown("formula", tr("Product Name"), opened.product);
    root->addLayout(form);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *exitButton = new QPushButton(tr("Exit"), this);
    exitButton->setObjectName(QStringLiteral("CmdExit"));
    buttons->addWidget(exitButton);
    root->addLayout(buttons);
    connect(exitButton, &QPushButton::clicked, this, [this] { finish(); });
}

/*
 * Ties screen names to lambdas that unpack an argument list, build a screen on the stack, run it
 * and hand back its result. A screen lives only as long as its run, so what the caller needs must
 * come back in the QVariant or stay in the shared Session. The input screen also gets the registry
 * itself, to open other screens by name.
 */
#include "FormulaScreens.h"

#include "ChangeDialog.h"
#include "FormulaArgs.h"
#include "FormulaPicker.h"
#include "InputScreen.h"
#include "ReportScreen.h"
#include "frame/ScreenRegistry.h"

void registerFormulaScreens(ScreenRegistry &screens, Session &session) {
    // The new finish.
    screens.add(QStringLiteral("change"), [](QWidget *parent, const QVariantList &list) {
        const FormulaArgs args = FormulaArgs::fromList(list);
        ChangeDialog dialog(SeriesChange::defaultFolder(), args.mno, args.sno, args.sm, parent);
        return QVariant(dialog.run());
    });
    // The lambda keeps references, so the session and the registry must outlive this entry.
    screens.add(QStringLiteral("input1"), [&session, &screens](QWidget *parent,
                                                               const QVariantList &list) {
        const FormulaArgs args = FormulaArgs::fromList(list);
        InputScreen screen(session, screens, LocalTables(), args.mno, args.sno, args.sm, parent);
        screen.run();
        return QVariant();
    });
    // The chosen name or 0.
    screens.add(QStringLiteral("formula"), [&session](QWidget *parent, const QVariantList &list) {
        const FormulaArgs args = FormulaArgs::fromList(list);
        FormulaPicker picker(session, args.mno, args.sno, args.sm, parent);
        picker.run();
        // Read after run() has ended, while the picker still exists.
        return picker.picked();
    });
    // The input screen's Calculate opens `report`, line 21's chooser
    // `report21`: the same screen, which names itself after the line.
    for (const QString &name : {QStringLiteral("report"), QStringLiteral("report21")}) {
        screens.add(name, [&session](QWidget *parent, const QVariantList &list) {
            const ReportArgs args = ReportArgs::fromList(list);
            ReportScreen screen(session, args.mno, args.batch, args.product, parent);
            screen.run();
            return QVariant();
        });
    }
}
